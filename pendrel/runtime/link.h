// One wire of the schema: the target's routine, the target object and the number of the target
// point among its like points (from 0). An event link runs the target at once, on the calling
// thread; a data link lets the target fill a value. An unset link does nothing.
#pragma once

#include "tdata.h"

#include <cstdint>

namespace pendrel {

class Element;

using LinkRoutine = void (*)(Element& target, std::uint16_t point, TData& data);

struct TLink {
    LinkRoutine routine = nullptr;
    Element* target = nullptr;
    std::uint16_t point = 0;

    bool isSet() const { return routine != nullptr; }
    void call(TData& data) const {
        if (routine) routine(*target, point, data);
    }
};

} // namespace pendrel
