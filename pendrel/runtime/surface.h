// How a kind declares its surface, once: the names of its points and its settings with their
// types and defaults. Element::declareSurface<D>() makes an element's points and settings from
// the declaration D; the real kind and any stand-in of it are both made that way.
//
// A declaration is a struct with
//   static constexpr std::string_view kind;  // the name the tables use
//   static constexpr Points points;          // in the order of the points' numbers
//   struct Settings;                         // optional: the typed settings, see below
// A Settings struct holds one field per setting, its default as the field's initial value, and
// names them for the tables in `void fields(FieldVisitor& f)`, which calls f("Name", field) for
// each (a base's fields first). Field types: std::int32_t, an enumeration of std::int32_t, bool
// (stored as 1 or 0), std::string, TData, PointCount.
#pragma once

#include "tdata.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace pendrel {

// The names of one kind of point, in the order of their numbers.
class PointNames {
  public:
    static constexpr std::size_t kMax = 8;
    constexpr PointNames() = default;
    constexpr PointNames(std::initializer_list<std::string_view> names) : size_(names.size()) {
        if (names.size() > kMax) throw "a kind declares more points of one kind than kMax";
        std::size_t n = 0;
        for (std::string_view name : names)
            names_[n++] = name;
    }
    constexpr const std::string_view* begin() const { return names_.data(); }
    constexpr const std::string_view* end() const { return names_.data() + size_; }
    constexpr std::size_t size() const { return size_; }
    // The number of the point `name`; a name that is not declared does not compile.
    consteval std::uint16_t operator[](std::string_view name) const {
        for (std::size_t n = 0; n < size_; ++n)
            if (names_[n] == name) return static_cast<std::uint16_t>(n);
        throw "no point of that name is declared";
    }

  private:
    std::array<std::string_view, kMax> names_{};
    std::size_t size_ = 0;
};

struct Points {
    PointNames eventIn = {}, eventOut = {}, dataIn = {}, dataOut = {};
};

// A setting that gives the number of some points (prefix1 … prefixN, see
// Element::numberPoints): N, from 0 to max.
struct PointCount {
    std::int32_t n = 0;
    std::int32_t max = 0xFFFF;
};

// Goes through the fields of a Settings struct, by name.
class FieldVisitor {
  public:
    virtual void operator()(std::string_view name, std::int32_t& field) = 0;
    virtual void operator()(std::string_view name, bool& field) = 0;
    virtual void operator()(std::string_view name, std::string& field) = 0;
    virtual void operator()(std::string_view name, TData& field) = 0;
    virtual void operator()(std::string_view name, PointCount& field) = 0;
    // A code of an enumeration, as an integer.
    template <class E>
    requires std::is_enum_v<E>
    void operator()(std::string_view name, E& field) {
        auto code = static_cast<std::int32_t>(field);
        (*this)(name, code);
        field = static_cast<E>(code);
    }

  protected:
    ~FieldVisitor() = default;
};

} // namespace pendrel
