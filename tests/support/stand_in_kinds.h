// Stand-ins of the window and platform kinds, with the real kinds' point and setting names, so
// that the real tables build and run natively: inputs that the test types into, labels and boxes
// that write to a journal, timers that tick and a worker that runs when the test says so.
#pragma once

#include "element.h"
#include "network.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pendrel::test {

// What the labels and boxes showed, in order: "Label_R2Value=712", "box Warning!: R3 - …".
using Journal = std::vector<std::string>;

// Records the value of every event that reaches one of its inputs.
class StandIn : public Element {
  public:
    void work(std::uint16_t in, TData& data) override;
    // Fires the event output of that name with `data`.
    void fireOut(std::string_view name, const TData& data = {});
    // What reached the event input of that name, in order.
    std::vector<TData> received(std::string_view name) const;

  protected:
    // Declares the settings of `names` as null values.
    void declare(std::initializer_list<std::string_view> names);

  private:
    std::vector<std::pair<std::uint16_t, TData>> events_;
};

// The settings and the Handle output of every window kind.
class StandInWindow : public StandIn {
  public:
    StandInWindow();
};

// Edit and ComboBox: the text the user typed or picked. Edit starts with its Text setting,
// ComboBox with the first entry of the list resource named by Strings (read from the program's
// resource folder).
class TextInput : public StandInWindow {
  public:
    explicit TextInput(bool list);
    void configure(const BuildContext& context) override;
    void answer(std::uint16_t out, TData& data) override;
    std::string text;

  private:
    bool list_;
    std::uint16_t textOut_;
};

class RecordingLabel : public StandInWindow {
  public:
    explicit RecordingLabel(Journal& journal);
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;
    std::string caption;
    std::vector<std::string> captions; // every caption written after the build

  private:
    Journal& journal_;
    std::uint16_t textOut_;
};

class CheckBoxStandIn : public StandInWindow {
  public:
    CheckBoxStandIn();
    void configure(const BuildContext& context) override;
    void answer(std::uint16_t out, TData& data) override;
    bool ticked = false;

  private:
    std::uint16_t stateOut_;
};

// A timer that ticks when the test says so.
class HandTimer : public StandIn {
  public:
    HandTimer();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    // Fires onTimer (and onStop at the AutoStop-th tick) if enabled; returns whether it was.
    bool tick();
    bool enabled = false;

  private:
    std::int32_t autoStop_ = 0;
    std::int32_t ticks_ = 0;
};

// Runs onExecute and onSync at once, on the caller's thread, at each doStart.
class SyncThread : public StandIn {
  public:
    SyncThread();
    void work(std::uint16_t in, TData& data) override;
    int starts = 0;

  private:
    std::uint16_t doStart_;
};

// Writes each box to the journal and answers OK (1).
class CountingMessage : public StandIn {
  public:
    explicit CountingMessage(Journal& journal);
    void work(std::uint16_t in, TData& data) override;
    int boxes = 0;

  private:
    Journal& journal_;
};

// Answers 1 while the test holds down the key named by Key.
class HeldKeyboard : public StandIn {
  public:
    HeldKeyboard();
    void work(std::uint16_t in, TData& data) override;
    std::int32_t down = -1;
};

// Registers a stand-in under the name of every window and platform kind: MainForm, Label, Edit,
// ComboBox, BitBtn, Button, CheckBox, Panel, GroupBox, Image, Timer, Thread, Mutex, Message,
// Keyboard, MoveWindow, SizeWindow, WinTools.
void addStandIns(KindRegistry& kinds, Journal& journal);

} // namespace pendrel::test
