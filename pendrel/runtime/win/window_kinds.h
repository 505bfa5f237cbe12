// The window element kinds. Each is a real child window of a standard class, made from its
// declaration in window_surfaces.h; every setting listed here comes on top of WindowElement's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "picture.h"
#include "window_element.h"

namespace pendrel {

// The program's window. Settings Caption, Icon (icon resource name, for the window and the
// taskbar), BorderStyle (look::BorderStyle, by default look::kNoCaption). Left, Top, Width and
// Height are the outer rectangle. A MainForm at the top of its network (no parent) owns the
// application: closing it ends the message loop. Back in the foreground (after a box, another
// program, a minimise), the window gives the focus back to the control that had it, as a dialog
// does.
class MainForm : public WindowElement {
  public:
    MainForm();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;

    // Shows the window (firing onFirstShow, then onShow) and runs the message loop until the
    // quit request; returns its exit code.
    int run();
    // Whether closing the window ends the message loop.
    bool ownsApplication() const { return ownsLoop_; }

  protected:
    LRESULT wndProc(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    using D = surface::MainForm;
    static constexpr auto doClose_ = D::points.eventIn["doClose"];
    static constexpr auto doMinimize_ = D::points.eventIn["doMinimize"];
    static constexpr auto onFirstShow_ = D::points.eventOut["onFirstShow"];
    static constexpr auto onShow_ = D::points.eventOut["onShow"];
    bool ownsLoop_ = false; // closing the window ends the message loop
    bool shown_ = false;
    HWND lastFocus_ = nullptr; // the control that had the focus when the window lost it
};

// A caption: STATIC, left-aligned, "&" shown as itself. Settings Caption, AutoSize (1: takes the
// size of its caption on one line, again at every caption or font change; 0: keeps Width and
// Height, wraps at blanks and shows what fits). doText shows the data; Text: the caption.
class Label : public TextElement {
  public:
    Label();
    ~Label() override;
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;

  protected:
    void onContentChanged() override;
    void onDpiChanged() override { onContentChanged(); }

  private:
    static constexpr auto doText_ = surface::Label::points.eventIn["doText"];
    HFONT font96_ = nullptr; // owned: the font at 96 DPI, for a fixed size at another DPI
};

// A single-line edit with the sunken edge; Enter inside it does nothing. Setting Text (at
// start). Text: the model, which follows every change of the window's text.
class Edit : public TextElement {
  public:
    Edit();
    void configure(const BuildContext& context) override;

  protected:
    LRESULT wndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void onCommand(WORD code) override;
};

// The entries of a list text: an entry ends at a CR, an LF right after it is skipped, an LF
// anywhere else belongs to the entry; a separator at the very end adds no entry. The text ends
// at the first zero byte.
std::vector<std::string> splitEntries(std::string_view text);

// A read-only drop-down list, unsorted. Setting Strings: the name of a raw-data resource whose
// entries (splitEntries) fill the list at creation, the first one selected. Text: the selected
// entry, "" when there is none (the model, which follows every change of the selection). A
// screen reader names it after the Label just before it in the window order, its caption (unless
// AccessibleName says otherwise), as it names an Edit.
class ComboBox : public TextElement {
  public:
    ComboBox();
    void configure(const BuildContext& context) override;

  protected:
    LRESULT wndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void onCommand(WORD code) override;
    std::wstring accessibleName() const override;

  private:
    // Replaces the entries by those of the named raw-data resource (a missing one: none) and
    // selects the first.
    void fillFromResource(const std::wstring& name);
    void takeSelection();
};

// A flat owner-drawn button: face and a one-pixel frame in FrameColor (idle, focused), a sunken
// edge (pressed), a raised edge (mouse over); the caption centred on one line. onClick at every
// click, by mouse or by Space or Enter. Settings Caption, FrameColor.
class BitBtn : public WindowElement {
  public:
    BitBtn();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;

  protected:
    LRESULT wndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void onCommand(WORD code) override;
    void onDrawItem(const DRAWITEMSTRUCT& item) override;

  private:
    static constexpr auto doCaption_ = surface::BitBtn::points.eventIn["doCaption"];
    static constexpr auto onClick_ = surface::BitBtn::points.eventOut["onClick"];
    bool hot_ = false;
};

// A standard push button in the system colours. onClick at every click, by mouse or by Space
// or Enter; Enter on it is its own (takesKey), not the window's. Setting Caption.
class Button : public WindowElement {
  public:
    Button();
    void configure(const BuildContext& context) override;
    bool takesKey(int vk) const override { return vk == VK_RETURN; }

  protected:
    LRESULT wndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void onCommand(WORD code) override;

  private:
    static constexpr auto onClick_ = surface::Button::points.eventOut["onClick"];
};

// A check box. Settings Caption, Checked. State: 1 ticked, 0 not (the model, which follows
// every change of the tick).
class CheckBox : public WindowElement {
  public:
    CheckBox();
    void configure(const BuildContext& context) override;
    void answer(std::uint16_t out, TData& data) override;

  protected:
    LRESULT wndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void onCommand(WORD code) override;

  private:
    void takeCheck();
    static constexpr auto state_ = surface::CheckBox::points.dataOut["State"];
    bool checked_ = false; // the model, with the text
};

// A container panel that paints itself. Settings Caption (drawn 11 pixels high whatever
// FontSize says, left-aligned, vertically centred inside the bevels), Bevel (0: lowered 2 px,
// a 3 px band, raised 2 px; 1: no bevels, a one-pixel frame with a sunken edge inside), Align
// (1: docked to the top edge, spanning the parent's client width; 0: where Left and Top say).
// onClick when the left button goes down on the panel itself, outside its children.
class Panel : public WindowElement {
  public:
    Panel();
    void configure(const BuildContext& context) override;

  protected:
    LRESULT wndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void onDrawItem(const DRAWITEMSTRUCT& item) override;
    void onParentResized(int width) override;

  private:
    static constexpr auto onClick_ = surface::Panel::points.eventOut["onClick"];
    bool docked_ = false; // Align: kAlignTop
    bool framed_ = false; // Bevel: kBevelFrame
};

// A group frame with its caption, covering what lies below it, background included. doVisible:
// the integer 0 hides it, anything else shows it. Setting Caption.
class GroupBox : public WindowElement {
  public:
    GroupBox();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;

  protected:
    LRESULT wndProc(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    static constexpr auto doVisible_ = surface::GroupBox::points.eventIn["doVisible"];
};

// A bitmap resource shown from the top-left corner at the window's scale, in its drawing for that
// scale where the resources hold one (loadPicture), the rest in Color (white by default). Setting
// Picture: the resource name (missing: no picture). doLoad would take a
// picture carried by the data; no data kind carries one, so it changes nothing.
class Image : public WindowElement {
  public:
    Image();
    ~Image() override;
    void configure(const BuildContext& context) override;

  protected:
    void onDrawItem(const DRAWITEMSTRUCT& item) override;
    void onDpiChanged() override;

  private:
    std::wstring pictureName_;
    win::Picture picture_; // its bitmap owned
};

} // namespace pendrel
