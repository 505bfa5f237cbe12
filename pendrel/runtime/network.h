// The schema as data, the kind registry and the builder.
//
// A share of the network is a Schema: element rows, event links and data links, each naming
// elements by role and points by name (the program joins its shares into one Schema whose rows
// stand in its creation order, combine() below). Build order:
//   1. create every element in row order (its parent: the host row, see Schema::host);
//   2. apply every element's settings, in row order and in the order of its settings, and make
//      the points whose number follows a setting (Element::numberPoints);
//   3. resolve every link: an unknown element, point or kind, a duplicate role, or a second link
//      on one event output or data input throws SchemaError naming the link row (with `partial`,
//      a link to an element that is not present is left out instead);
//   4. in row order: configure() the element, then set its outgoing links.
// Nothing fires while the network is built.
#pragma once

#include "element.h"
#include "gate.h"
#include "tdata.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pendrel {

using Settings = std::vector<std::pair<std::string, TData>>;

struct ElementRow {
    std::string role;                // e.g. "Hub_Results"
    std::string kind;                // e.g. "Hub"
    Settings settings = {};          // applied in this order
    const Schema* content = nullptr; // a container's inner schema
};

// `from`'s event output `fromPoint` runs `to`'s event input `toPoint`.
struct EventLinkRow {
    std::string from, fromPoint, to, toPoint;
};

// `reader`'s data input `readerPoint` is answered by `answerer`'s data output `answerPoint`.
struct DataLinkRow {
    std::string reader, readerPoint, answerer, answerPoint;
};

struct Schema {
    std::vector<ElementRow> elements = {};
    std::vector<EventLinkRow> events = {};
    std::vector<DataLinkRow> data = {};
    // Role of the window element that holds the others' windows (the main window, or a
    // container's panel or group box); it must be the first row. Empty: none.
    std::string host = {};
};

// Joins shares into one schema. With `order`, element rows are sorted by their role's place in
// it (a role missing from `order`, or an entry of `order` that names no row, throws SchemaError);
// otherwise they keep the shares' order.
Schema combine(std::span<const Schema* const> shares, std::span<const std::string_view> order = {});

class KindRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Element>()>;
    void add(std::string kind, Factory factory);
    // The kind T under the name of its declaration D (surface.h), each made as T(args...).
    template <class T, class D = typename T::Surface, class... Args> void add(Args... args) {
        add(std::string(D::kind), [=] { return std::make_unique<T>(args...); });
    }
    std::unique_ptr<Element> create(std::string_view kind) const; // throws SchemaError
    std::vector<std::string> names() const;                       // of every kind, sorted

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// Hub, DoData, GetData, If_else, Case, For, Counter, Memory, ChildPanel, ChildGroupBox, EditMulti.
void registerCoreKinds(KindRegistry& kinds);

struct BuildOptions {
    Element* parent = nullptr; // parent of the host row (or of every element without a host)
    bool partial = false;      // a build that holds only some shares
    std::function<void(Element&)> created = {}; // called for each element right after its creation
    ParseErrorReporter* reporter = nullptr;     // handed to every element (containers' content too)
    // The gate of the threads that run the network, handed to every element (containers' content
    // too). Null: the network has a gate of its own.
    Gate* gate = nullptr;
};

// Owns the elements of one schema; they live as long as the network.
class Network {
  public:
    static std::unique_ptr<Network> build(const Schema& schema, const KindRegistry& kinds,
                                          const BuildOptions& options = {});

    Element* find(std::string_view role) const; // null when absent
    Element& at(std::string_view role) const;   // throws SchemaError when absent
    template <class T> T& get(std::string_view role) const {
        auto* e = dynamic_cast<T*>(&at(role));
        if (!e) throw SchemaError("element " + std::string(role) + " is not of the asked kind");
        return *e;
    }
    Element* host() const { return host_; }

  private:
    std::unique_ptr<Gate> ownGate_; // when the build was given none; outlives the elements
    std::vector<std::unique_ptr<Element>> elements_;
    std::map<std::string, Element*, std::less<>> byRole_;
    Element* host_ = nullptr;
};

} // namespace pendrel
