// The element base: points registered by kind and number, settings, the rule for reading a data
// point, and firing an event output.
//
// Threads: an element is used by one thread at a time unless its kind says otherwise (For).
// Nothing here takes a lock.
#pragma once

#include "link.h"
#include "surface.h"
#include "tdata.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pendrel {

// A fault in the schema tables, found while the network is built.
class SchemaError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class PointKind : std::uint8_t {
    EventIn,  // do…: called by an event link
    EventOut, // on…: fires one event link
    DataIn,   // read through one data link, backed by the setting of the same name
    DataOut,  // answers any number of data links
};

struct Schema;
class KindRegistry;
struct ParseErrorReporter;
class Gate;

// What the builder hands to configure().
struct BuildContext {
    const KindRegistry* kinds = nullptr;
    bool partial = false;                   // leave out links to elements that are not present
    ParseErrorReporter* reporter = nullptr; // for formula elements; null reports nothing
    Gate* gate = nullptr; // the gate of the threads that run the network (gate.h); never null
};

class Element {
  public:
    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    // Identity, set by the builder.
    const std::string& role() const { return role_; }
    const std::string& kind() const { return kind_; }
    // The window element whose window this element's window goes into (null at the top).
    Element* parent() const { return parent_; }

    // Points.
    std::optional<std::uint16_t> findPoint(PointKind kind, std::string_view name) const;
    std::size_t pointCount(PointKind kind) const { return points_[index(kind)].size(); }
    const std::string& pointName(PointKind kind, std::uint16_t n) const;

    // Settings: only declared names are accepted; a data input declares its own.
    bool hasSetting(std::string_view name) const;
    const TData& setting(std::string_view name) const; // throws SchemaError if undeclared
    // Called by the builder in table order.
    void applySetting(std::string_view name, const TData& value);
    // Called by the builder once the element has all its settings, before any link is made:
    // a kind whose points' number follows a setting (a PointCount) makes those points here,
    // from its typed settings (setNumberedPoints).
    virtual void numberPoints() {}

    // Called once by the builder after every element exists and has its settings, before the
    // element's outgoing links are set: window kinds create their windows here, containers
    // build their content.
    virtual void configure(const BuildContext& context) { (void)context; }
    // A container's inner schema; other kinds have none.
    virtual void setContent(const Schema& content);

    // Links, set by the builder: the event output `out` and the data input `in`.
    void setEventLink(std::uint16_t out, TLink link);
    void setDataLink(std::uint16_t in, TLink link);
    const TLink& eventLink(std::uint16_t out) const { return eventLinks_.at(out); }
    const TLink& dataLink(std::uint16_t in) const { return dataLinks_.at(in); }
    // Links that lead to this element's event input `in` and data output `out`.
    TLink eventInput(std::uint16_t in) { return {&workEntry, this, in}; }
    TLink dataOutput(std::uint16_t out) { return {&answerEntry, this, out}; }

    // Point entries: an event input fires with `data` (the element may use it up); a data
    // output fills `data` (leaving it as it was means "no answer").
    virtual void work(std::uint16_t in, TData& data) {
        (void)in;
        (void)data;
    }
    virtual void answer(std::uint16_t out, TData& data) {
        (void)out;
        (void)data;
    }

    void setIdentity(std::string role, std::string kind, Element* parent);

  protected:
    // The points of the declaration D, in its order, and the settings of D::Settings (if it has
    // any) with their defaults (surface.h).
    template <class D> void declareSurface();
    // The settings as the tables left them, typed: read once, when the network is built.
    template <class S> S settingsAs() const;
    // Replaces every point of `kind` by prefix1 … prefixN (data inputs get their settings): the
    // points whose number follows a setting.
    void setNumberedPoints(PointKind kind, std::string_view prefix, std::size_t n);

    // Fires the event output `out`; its link gets its own copy of the value.
    void fire(std::uint16_t out, const TData& data) const;

    // The reading rule for the data input `in` during an event that carries `d`:
    // 1. linked: the target fills the value; a null answer reads as 0 (as text: the setting);
    // 2. else, if `d` is not null and the setting is null, 0 or empty (readValue: whatever the
    //    setting), the input takes `d` and `d` becomes null (used up);
    // 3. else the setting.
    // readValue takes the whole value: its link is offered the setting and may leave it so.
    TData readValue(std::uint16_t in, TData& d) const;
    std::int32_t readInt(std::uint16_t in, TData& d) const;
    double readReal(std::uint16_t in, TData& d) const;
    std::string readText(std::uint16_t in, TData& d) const;
    // The same, outside an event (or when the incoming value is not offered).
    TData readValue(std::uint16_t in) const;
    std::int32_t readInt(std::uint16_t in) const;
    double readReal(std::uint16_t in) const;
    std::string readText(std::uint16_t in) const;
    // The setting behind the data input `in`.
    const TData& preset(std::uint16_t in) const { return *presets_[in]; }

  private:
    friend struct SettingDeclarer;
    // A kind's points and settings come only from its declaration (declareSurface) and its
    // numbered points.
    std::uint16_t addPoint(PointKind kind, std::string name);
    void addPoints(const Points& points);
    void declareSetting(std::string name, TData initial = {});
    static constexpr std::size_t index(PointKind k) { return static_cast<std::size_t>(k); }
    static void workEntry(Element& target, std::uint16_t point, TData& data);
    static void answerEntry(Element& target, std::uint16_t point, TData& data);
    TData readRaw(std::uint16_t in, TData& d, bool whole) const;

    std::string role_;
    std::string kind_;
    Element* parent_ = nullptr;
    std::vector<std::string> points_[4];
    std::vector<TLink> eventLinks_; // one per event output
    std::vector<TLink> dataLinks_;  // one per data input
    std::map<std::string, TData, std::less<>> settings_;
    std::vector<const TData*> presets_; // one per data input: its setting (a map node stays put)
};

// The two visitors of a Settings struct's fields (element.cpp).
struct SettingDeclarer final : FieldVisitor {
    explicit SettingDeclarer(Element& e) : element(e) {}
    void operator()(std::string_view name, std::int32_t& field) override;
    void operator()(std::string_view name, bool& field) override;
    void operator()(std::string_view name, std::string& field) override;
    void operator()(std::string_view name, TData& field) override;
    void operator()(std::string_view name, PointCount& field) override;
    using FieldVisitor::operator();
    Element& element;
};
struct SettingReader final : FieldVisitor {
    explicit SettingReader(const Element& e) : element(e) {}
    void operator()(std::string_view name, std::int32_t& field) override;
    void operator()(std::string_view name, bool& field) override;
    void operator()(std::string_view name, std::string& field) override;
    void operator()(std::string_view name, TData& field) override;
    void operator()(std::string_view name, PointCount& field) override;
    using FieldVisitor::operator();
    const Element& element;
};

template <class D> void Element::declareSurface() {
    addPoints(D::points);
    if constexpr (requires { typename D::Settings; }) {
        typename D::Settings defaults{};
        SettingDeclarer declarer(*this);
        defaults.fields(declarer);
    }
}

template <class S> S Element::settingsAs() const {
    S typed{};
    SettingReader reader(*this);
    typed.fields(reader);
    return typed;
}

} // namespace pendrel
