// The base of the window element kinds: an element whose window is a control of this layer and
// whose model is what that control shows.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "callback.h"
#include "control.h"
#include "control_model.h"
#include "element.h"
#include "window_surfaces.h"

namespace pendrel {

// The settings of every window element are surface::WindowSettings. Data output Handle: the
// window handle as int. The window is created by configure(), as a child of the parent element's
// window; the events that its messages bring enter the network through the network's gate.
class WindowElement : public Element, public win::Control, public win::ControlModel {
  public:
    void answer(std::uint16_t out, TData& data) override;
    // Runs f as an event that this window's messages bring (GuiThread::event with the network's
    // gate).
    void event(win::Callback f) const;

  protected:
    // The points and settings of the window kind D (its data output 0 is Handle).
    template <class D> void declareWindow() {
        static_assert(D::points.dataOut["Handle"] == kHandle);
        declareSurface<D>();
    }
    // The start of every window kind's configure: joins the network's gate (joinGate), then the
    // settings of D, typed, and the creation arguments they give (the text: the Caption if D has
    // one).
    template <class D> struct Configured {
        typename D::Settings settings;
        win::CreateArgs args;
    };
    template <class D> Configured<D> configureWindow(const BuildContext& context) {
        joinGate(context);
        Configured<D> c{settingsAs<typename D::Settings>(), {}};
        c.args = createArgs(c.settings);
        if constexpr (std::is_base_of_v<surface::CaptionSettings, typename D::Settings>)
            c.args.text = wide(c.settings.caption);
        return c;
    }
    static std::wstring wide(const std::string& text);
    // Control::create with the model starting at the window's text. A window that cannot be made
    // is a fault of the build: SchemaError naming the element's kind and row.
    void create(const wchar_t* className, DWORD style, DWORD exStyle, const win::CreateArgs& args);
    // The window takes the model's text.
    void showModel() override;

  private:
    static constexpr std::uint16_t kHandle = 0;
    // Keeps the network's gate for the events of this window; the thread of a top window becomes
    // the GUI thread, which waits on that gate (its children share it).
    void joinGate(const BuildContext& context);
    win::CreateArgs createArgs(const surface::WindowSettings& s) const;
    Gate* gate_ = nullptr;
};

// A window element whose data output Text (number 1) answers the model's text.
class TextElement : public WindowElement {
  public:
    void answer(std::uint16_t out, TData& data) override;

  protected:
    template <class D> void declareWindow() {
        static_assert(D::points.dataOut["Text"] == kText);
        WindowElement::declareWindow<D>();
    }

  private:
    static constexpr std::uint16_t kText = 1;
};

// "Not the integer 0": the truth of a show, enable or topmost input.
inline bool notIntZero(const TData& d) {
    return !(d.kind == Kind::Int && d.i == 0);
}

} // namespace pendrel
