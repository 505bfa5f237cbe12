// The codes of the window and platform kinds' settings as the tables write them: plain integers,
// portable. The window layer checks each against its Win32 counterpart.
#pragma once

#include <cstdint>

namespace pendrel::look {

// A colour setting: a system colour index with the high bit set, otherwise an RGB value.
constexpr std::int32_t systemColour(int index) {
    return static_cast<std::int32_t>(0x80000000u | static_cast<unsigned>(index));
}
constexpr std::int32_t rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}
inline constexpr int kSystemWindow = 5;      // the index of the system colour of window backgrounds
inline constexpr int kSystemButtonFace = 15; // the index of the system colour of button faces
inline constexpr std::int32_t kWindowColour = systemColour(kSystemWindow);
inline constexpr std::int32_t kButtonFaceColour = systemColour(kSystemButtonFace);

// FontStyle bits.
enum FontStyle : std::int32_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };

// MainForm's BorderStyle: kNoCaption has no caption bar and no system menu, a dialog frame;
// kCaption (and every other value) a caption and a system menu.
enum BorderStyle : std::int32_t { kCaption = 0, kNoCaption = 6 };

// Panel's Bevel: kBevelBands lowered 2 px, a 3 px band, raised 2 px; kBevelFrame no bevels, a
// one-pixel frame with a sunken edge inside.
enum Bevel : std::int32_t { kBevelBands = 0, kBevelFrame = 1 };

// Panel's Align: kAlignTop docks it to the top edge, spanning the parent's client width;
// kAlignNone leaves it where Left and Top say.
enum Align : std::int32_t { kAlignNone = 0, kAlignTop = 1 };

// Message's Buttons (other codes: OK alone) and Icon (other codes: none).
enum MessageButtons : std::int32_t {
    kMessageOk = 0,
    kMessageOkCancel = 1,
    kMessageAbortRetryIgnore = 2,
    kMessageYesNoCancel = 3,
    kMessageYesNo = 4,
    kMessageRetryCancel = 5,
};
enum MessageIcon : std::int32_t {
    kMessageNoIcon = 0,
    kMessageError = 1,
    kMessageQuestion = 2,
    kMessageExclamation = 3,
    kMessageInformation = 4,
    kMessageWarning = 5,
};

// Keyboard's Key: a virtual key code.
enum VirtualKey : std::int32_t { kKeyEnter = 13 };

} // namespace pendrel::look
