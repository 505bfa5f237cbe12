// The base of the window element kinds: an element whose window is a control of this layer and
// whose model is what that control shows.
#pragma once

#include <cstdint>
#include <string>

#include "../element.h"
#include "control.h"
#include "control_model.h"

namespace pendrel {

// Settings of every window element: Left, Top, Width, Height (pixels in the parent's client
// area), TabOrder (n > 0: place n of the tab sequence), Color (look::systemColour(index) or
// look::rgb), Hint (empty: no tooltip), FontName, FontSize (cell height FontSize + 6), FontStyle
// (look::FontStyle bits), FontColor. Data output Handle: the window handle as int.
// The window is created by configure(), as a child of the parent element's window.
class WindowElement : public Element, public win::Control, public win::ControlModel {
  public:
    WindowElement();
    void answer(std::uint16_t out, TData& data) override;

  protected:
    win::CreateArgs createArgs() const;
    win::FontDesc fontDesc() const;
    std::wstring textSetting(std::string_view name) const;
    // Control::create with the model starting at the window's text.
    HWND create(const wchar_t* className, DWORD style, DWORD exStyle, const win::CreateArgs& args);
    // The window takes the model's text.
    void showModel() override;

  private:
    const std::uint16_t handle_ = addPoint(PointKind::DataOut, "Handle");
};

// A window element whose data output Text answers the model's text.
class TextElement : public WindowElement {
  public:
    void answer(std::uint16_t out, TData& data) override;

  private:
    const std::uint16_t text_ = addPoint(PointKind::DataOut, "Text");
};

// "Not the integer 0": the truth of a show, enable or topmost input.
inline bool notIntZero(const TData& d) {
    return !(d.kind == Kind::Int && d.i == 0);
}

} // namespace pendrel
