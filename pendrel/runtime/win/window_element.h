// The base of the window element kinds: an element whose window is a control of this layer.
#pragma once

#include <string>

#include "../element.h"
#include "control.h"

namespace pendrel {

// Settings of every window element: Left, Top, Width, Height (pixels in the parent's client
// area), TabOrder (n > 0: place n of the tab sequence), Color (win::systemColour(index) or RGB),
// Hint (empty: no tooltip), FontName, FontSize (cell height FontSize + 6), FontStyle (1 bold,
// 2 italic, 4 underline, 8 strikeout), FontColor. Data output Handle: the window handle as int.
// The window is created by configure(), as a child of the parent element's window.
class WindowElement : public Element, public win::Control {
  public:
    enum : std::uint16_t { Handle = 0 };
    WindowElement();
    void answer(std::uint16_t out, TData& data) override;

  protected:
    win::CreateArgs createArgs() const;
    win::FontSpec fontSpec() const;
    std::wstring textSetting(std::string_view name) const;
};

// "Not the integer 0": the truth of a show, enable or topmost input.
inline bool notIntZero(const TData& d) {
    return !(d.kind == Kind::Int && d.i == 0);
}

} // namespace pendrel
