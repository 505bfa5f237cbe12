#include "window_element.h"

#include "../codepage.h"

namespace pendrel {

WindowElement::WindowElement() {
    for (const char* name :
         {"Left", "Top", "Width", "Height", "TabOrder", "FontStyle", "FontColor"})
        declareSetting(name, TData::fromInt(0));
    declareSetting("Color", TData::fromInt(look::kButtonFace));
    declareSetting("Hint", TData::fromText(""));
    declareSetting("FontName", TData::fromText("MS Sans Serif"));
    declareSetting("FontSize", TData::fromInt(8));
}

void WindowElement::answer(std::uint16_t out, TData& data) {
    if (out == handle_) data = TData::fromInt(win::handleToInt(hwnd()));
}

std::wstring WindowElement::textSetting(std::string_view name) const {
    return cp1251ToWide(setting(name).toText());
}

win::FontDesc WindowElement::fontDesc() const {
    win::FontDesc f;
    f.name = textSetting("FontName");
    f.size = setting("FontSize").toInt();
    f.style = setting("FontStyle").toInt();
    f.colour = setting("FontColor").toInt();
    return f;
}

win::CreateArgs WindowElement::createArgs() const {
    win::CreateArgs a;
    if (auto* p = dynamic_cast<WindowElement*>(parent())) a.parent = p->hwnd();
    a.left = setting("Left").toInt();
    a.top = setting("Top").toInt();
    a.width = setting("Width").toInt();
    a.height = setting("Height").toInt();
    a.tabPosition = setting("TabOrder").toInt();
    a.colour = setting("Color").toInt();
    a.hint = textSetting("Hint");
    a.font = fontDesc();
    return a;
}

HWND WindowElement::create(const wchar_t* className, DWORD style, DWORD exStyle,
                           const win::CreateArgs& args) {
    takeText(args.text);
    return Control::create(className, style, exStyle, args);
}

void WindowElement::showModel() {
    SetWindowTextW(hwnd(), text().c_str());
    onContentChanged();
}

void TextElement::answer(std::uint16_t out, TData& data) {
    if (out == text_)
        data = TData::fromText(wideToCp1251(text()));
    else
        WindowElement::answer(out, data);
}

} // namespace pendrel
