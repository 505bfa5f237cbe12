// Stand-ins of the window and platform kinds, made from the same declarations as the real kinds
// (window_surfaces.h), so that the real tables build and run natively: inputs that the test types
// into, labels and boxes that write to a journal, timers that tick and a worker that runs when
// the test says so.
#pragma once

#include "element.h"
#include "network.h"
#include "window_surfaces.h"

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

  private:
    std::vector<std::pair<std::uint16_t, TData>> events_;
};

// Edit and ComboBox: the text the user typed or picked. Edit starts with its Text setting,
// ComboBox with the first entry of the list resource named by Strings (read from the program's
// resource folder).
class TextInput : public StandIn {
  public:
    explicit TextInput(bool list);
    void configure(const BuildContext& context) override;
    void answer(std::uint16_t out, TData& data) override;
    std::string text;

  private:
    bool list_;
    static constexpr auto textOut_ = surface::Edit::points.dataOut["Text"];
    static_assert(textOut_ == surface::ComboBox::points.dataOut["Text"]);
};

class RecordingLabel : public StandIn {
  public:
    explicit RecordingLabel(Journal& journal);
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    void answer(std::uint16_t out, TData& data) override;
    std::string caption;
    std::vector<std::string> captions; // every caption written after the build

  private:
    Journal& journal_;
    static constexpr auto textOut_ = surface::Label::points.dataOut["Text"];
};

class CheckBoxStandIn : public StandIn {
  public:
    CheckBoxStandIn();
    void configure(const BuildContext& context) override;
    void answer(std::uint16_t out, TData& data) override;
    bool ticked = false;

  private:
    static constexpr auto stateOut_ = surface::CheckBox::points.dataOut["State"];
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
    static constexpr auto doStart_ = surface::Thread::points.eventIn["doStart"];
};

// Writes each box to the journal and answers OK (1).
class CountingMessage : public StandIn {
  public:
    explicit CountingMessage(Journal& journal);
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    int boxes = 0;

  private:
    Journal& journal_;
    surface::Message::Settings settings_;
};

// Answers 1 while the test holds down the key named by Key.
class HeldKeyboard : public StandIn {
  public:
    HeldKeyboard();
    void configure(const BuildContext& context) override;
    void work(std::uint16_t in, TData& data) override;
    std::int32_t down = -1;

  private:
    std::int32_t key_ = 0;
};

// Registers a stand-in under the name of every window and platform kind (those of
// registerWindowKinds).
void addStandIns(KindRegistry& kinds, Journal& journal);

} // namespace pendrel::test
