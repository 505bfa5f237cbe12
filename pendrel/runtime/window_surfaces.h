// The surfaces of the window and platform kinds (surface.h): portable, so that the real kinds
// (the window layer) and the stand-ins that run the tables natively are made from the same
// declarations. What each kind does is described at its class in the window layer.
#pragma once

#include "surface.h"
#include "window_settings.h"

#include <cstdint>
#include <string>

namespace pendrel::surface {

// Every window kind: data output Handle (number 0) and these settings; positions and sizes are
// pixels at 96 DPI in the parent's client area.
struct WindowSettings {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    std::int32_t tabOrder = 0; // n > 0: place n of the tab sequence
    std::int32_t color = look::kButtonFaceColour;
    std::string hint; // empty: no tooltip
    // The name a screen reader says for the window where its text on the screen does not say
    // what it does (a symbol, a line, a picture); empty: the name the system gives it.
    std::string accessibleName;
    std::string fontName = "MS Sans Serif";
    std::int32_t fontSize = 8;  // cell height fontSize + 6
    std::int32_t fontStyle = 0; // look::FontStyle bits
    std::int32_t fontColor = 0;
    void fields(FieldVisitor& f) {
        f("Left", left);
        f("Top", top);
        f("Width", width);
        f("Height", height);
        f("TabOrder", tabOrder);
        f("Color", color);
        f("Hint", hint);
        f("AccessibleName", accessibleName);
        f("FontName", fontName);
        f("FontSize", fontSize);
        f("FontStyle", fontStyle);
        f("FontColor", fontColor);
    }
};

// A window kind whose only setting of its own is Caption.
struct CaptionSettings : WindowSettings {
    std::string caption;
    void fields(FieldVisitor& f) {
        WindowSettings::fields(f);
        f("Caption", caption);
    }
};

struct MainForm {
    static constexpr std::string_view kind = "MainForm";
    static constexpr Points points{.eventIn = {"doClose", "doMinimize"},
                                   .eventOut = {"onFirstShow", "onShow"},
                                   .dataOut = {"Handle"}};
    struct Settings : CaptionSettings {
        std::string icon; // an icon resource name
        look::BorderStyle borderStyle = look::kNoCaption;
        void fields(FieldVisitor& f) {
            CaptionSettings::fields(f);
            f("Icon", icon);
            f("BorderStyle", borderStyle);
        }
    };
};

struct Label {
    static constexpr std::string_view kind = "Label";
    static constexpr Points points{.eventIn = {"doText"}, .dataOut = {"Handle", "Text"}};
    struct Settings : CaptionSettings {
        bool autoSize = true;
        // A result that the network writes, which no caption beside it may cover; otherwise a
        // static text that never changes.
        bool result = false;
        void fields(FieldVisitor& f) {
            CaptionSettings::fields(f);
            f("AutoSize", autoSize);
            f("Result", result);
        }
    };
};

struct Edit {
    static constexpr std::string_view kind = "Edit";
    static constexpr Points points{.dataOut = {"Handle", "Text"}};
    struct Settings : WindowSettings {
        Settings() { color = look::kWindowColour; }
        std::string text;
        void fields(FieldVisitor& f) {
            WindowSettings::fields(f);
            f("Text", text);
        }
    };
};

struct ComboBox {
    static constexpr std::string_view kind = "ComboBox";
    static constexpr Points points{.dataOut = {"Handle", "Text"}};
    struct Settings : WindowSettings {
        Settings() { color = look::kWindowColour; }
        std::string strings; // the raw-data resource of the entries
        void fields(FieldVisitor& f) {
            WindowSettings::fields(f);
            f("Strings", strings);
        }
    };
};

struct BitBtn {
    static constexpr std::string_view kind = "BitBtn";
    static constexpr Points points{
        .eventIn = {"doCaption"}, .eventOut = {"onClick"}, .dataOut = {"Handle"}};
    struct Settings : CaptionSettings {
        std::int32_t frameColor = look::rgb(128, 128, 128);
        void fields(FieldVisitor& f) {
            CaptionSettings::fields(f);
            f("FrameColor", frameColor);
        }
    };
};

struct Button {
    static constexpr std::string_view kind = "Button";
    static constexpr Points points{.eventOut = {"onClick"}, .dataOut = {"Handle"}};
    using Settings = CaptionSettings;
};

struct CheckBox {
    static constexpr std::string_view kind = "CheckBox";
    static constexpr Points points{.dataOut = {"Handle", "State"}};
    struct Settings : CaptionSettings {
        bool checked = false;
        void fields(FieldVisitor& f) {
            CaptionSettings::fields(f);
            f("Checked", checked);
        }
    };
};

struct Panel {
    static constexpr std::string_view kind = "Panel";
    static constexpr Points points{.eventOut = {"onClick"}, .dataOut = {"Handle"}};
    struct Settings : CaptionSettings {
        look::Bevel bevel = look::kBevelBands;
        look::Align align = look::kAlignNone;
        void fields(FieldVisitor& f) {
            CaptionSettings::fields(f);
            f("Bevel", bevel);
            f("Align", align);
        }
    };
};

struct GroupBox {
    static constexpr std::string_view kind = "GroupBox";
    static constexpr Points points{.eventIn = {"doVisible"}, .dataOut = {"Handle"}};
    using Settings = CaptionSettings;
};

struct Image {
    static constexpr std::string_view kind = "Image";
    static constexpr Points points{.eventIn = {"doLoad"}, .dataOut = {"Handle"}};
    struct Settings : WindowSettings {
        Settings() { color = look::rgb(255, 255, 255); }
        std::string picture; // a bitmap resource name
        void fields(FieldVisitor& f) {
            WindowSettings::fields(f);
            f("Picture", picture);
        }
    };
};

struct Timer {
    static constexpr std::string_view kind = "Timer";
    static constexpr Points points{.eventIn = {"doTimer"}, .eventOut = {"onTimer", "onStop"}};
    struct Settings {
        std::int32_t interval = 1000; // ms
        bool enable = false;
        std::int32_t autoStop = 0;
        void fields(FieldVisitor& f) {
            f("Interval", interval);
            f("Enable", enable);
            f("AutoStop", autoStop);
        }
    };
};

struct Thread {
    static constexpr std::string_view kind = "Thread";
    static constexpr Points points{.eventIn = {"doStart", "doStop"},
                                   .eventOut = {"onExecute", "onSync"}};
    struct Settings {
        std::int32_t delay = 0; // ms
        bool runOnce = false;
        bool restart = false;
        void fields(FieldVisitor& f) {
            f("Delay", delay);
            f("RunOnce", runOnce);
            f("Restart", restart);
        }
    };
};

struct Mutex {
    static constexpr std::string_view kind = "Mutex";
    static constexpr Points points{.eventIn = {"doCreate"},
                                   .eventOut = {"onCreate", "onExist", "onError"},
                                   .dataIn = {"Name"}};
};

struct Message {
    static constexpr std::string_view kind = "Message";
    static constexpr Points points{
        .eventIn = {"doMessage"}, .eventOut = {"onMessage"}, .dataIn = {"Text", "Caption"}};
    struct Settings {
        look::MessageButtons buttons = look::kMessageOk;
        look::MessageIcon icon = look::kMessageNoIcon;
        void fields(FieldVisitor& f) {
            f("Buttons", buttons);
            f("Icon", icon);
        }
    };
};

struct Keyboard {
    static constexpr std::string_view kind = "Keyboard";
    static constexpr Points points{.eventIn = {"doKey"}, .eventOut = {"onKey"}};
    struct Settings {
        std::int32_t key = 0; // a virtual key code
        void fields(FieldVisitor& f) { f("Key", key); }
    };
};

struct MoveWindow {
    static constexpr std::string_view kind = "MoveWindow";
    static constexpr Points points{.eventIn = {"doMove"}, .dataIn = {"Handle"}};
};

struct SizeWindow {
    static constexpr std::string_view kind = "SizeWindow";
    static constexpr Points points{
        .eventIn = {"doSize"}, .dataIn = {"Handle", "NewHeight"}, .dataOut = {"CurHeight"}};
};

struct WinTools {
    static constexpr std::string_view kind = "WinTools";
    static constexpr Points points{.eventIn = {"doTopMost"}, .dataIn = {"Handle"}};
};

} // namespace pendrel::surface
