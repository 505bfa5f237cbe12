/*
 * Holds what window elements share: typed settings become creation arguments, the window is made
 * with its text already in the model, and outputs are answered from the handle or the model. A
 * configure joins the gate first, then creates the window; event() dereferences that gate, so it
 * must not be called earlier.
 */
#include "window_element.h"

#include "codepage.h"
#include "guithread.h"

namespace pendrel {

void WindowElement::answer(std::uint16_t out, TData& data) {
    if (out == kHandle) data = TData::fromInt(win::handleToInt(hwnd()));
}

std::wstring WindowElement::wide(const std::string& text) {
    return cp1251ToWide(text);
}

void WindowElement::joinGate(const BuildContext& context) {
    gate_ = context.gate;
    if (!dynamic_cast<WindowElement*>(parent())) win::GuiThread::start(*gate_);
}

win::CreateArgs WindowElement::createArgs(const surface::WindowSettings& s) const {
    win::CreateArgs a;
    // The parent's handle is read here, so the parent has to be configured before its children.
    if (auto* p = dynamic_cast<WindowElement*>(parent())) a.parent = p->hwnd();
    a.left = s.left;
    a.top = s.top;
    a.width = s.width;
    a.height = s.height;
    a.tabPosition = s.tabOrder;
    a.colour = s.color;
    a.hint = wide(s.hint);
    a.accessibleName = wide(s.accessibleName);
    a.font = {
        .name = wide(s.fontName), .size = s.fontSize, .style = s.fontStyle, .colour = s.fontColor};
    return a;
}

void WindowElement::event(win::Callback f) const {
    win::GuiThread::event(*gate_, f);
}

void WindowElement::create(const wchar_t* className, DWORD style, DWORD exStyle,
                           const win::CreateArgs& args) {
    // Set first, so that code run during creation already finds the text.
    takeText(args.text);
    if (!Control::create(className, style, exStyle, args))
        throw SchemaError(role() + " (" + kind() + "): its window cannot be made");
}

void WindowElement::showModel() {
    SetWindowTextW(hwnd(), text().c_str());
    onContentChanged();
}

void TextElement::answer(std::uint16_t out, TData& data) {
    if (out == kText)
        data = TData::fromText(wideToCp1251(text()));
    else
        WindowElement::answer(out, data);
}

} // namespace pendrel
