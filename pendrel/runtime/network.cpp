/*
 * Turns tables of element and link rows into a network of connected elements. Shares may first be
 * joined by combine; Network::build then makes each element through the KindRegistry, applies its
 * settings, looks up the points of all links and finally configures and links the elements in row
 * order. Each step relies on the one before: points exist only after the settings, and links are
 * resolved before the first configure call. Faults in the tables are thrown as SchemaError, and
 * the partly built network is then freed with the elements it already owns.
 */
#include "network.h"

#include <algorithm>

namespace pendrel {

// Appends the shares one after another, then sorts the element rows if an order is given; link
// rows keep the order of the shares. The share pointers must not be null.
Schema combine(std::span<const Schema* const> shares, std::span<const std::string_view> order) {
    Schema all;
    for (const Schema* share : shares) {
        all.elements.insert(all.elements.end(), share->elements.begin(), share->elements.end());
        all.events.insert(all.events.end(), share->events.begin(), share->events.end());
        all.data.insert(all.data.end(), share->data.begin(), share->data.end());
        // The first share that names a host decides; later hosts are ignored.
        if (all.host.empty()) all.host = share->host;
    }
    if (order.empty()) return all;
    // The position in the order serves as the sort key. A role that is not listed throws.
    auto place = [&](const ElementRow& row) {
        const auto it = std::find(order.begin(), order.end(), row.role);
        if (it == order.end())
            throw SchemaError("element " + row.role + " is missing from the order");
        return it - order.begin();
    };
    // Run for the throw alone. The sort would not notice an unlisted role in a table of one row,
    // since it then has nothing to compare.
    for (const auto& row : all.elements)
        place(row);
    // The opposite check: an entry of the order that matches no row is a fault as well.
    for (const std::string_view role : order)
        if (std::none_of(all.elements.begin(), all.elements.end(),
                         [&](const ElementRow& row) { return row.role == role; }))
            throw SchemaError("the order names " + std::string(role) + ", which has no row");
    // Rows with the same role compare equal and stay side by side; Network::build rejects the
    // duplicate later.
    std::stable_sort(all.elements.begin(), all.elements.end(),
                     [&](const ElementRow& a, const ElementRow& b) { return place(a) < place(b); });
    return all;
}

void KindRegistry::add(std::string kind, Factory factory) {
    // Adding a kind a second time replaces its factory.
    factories_.insert_or_assign(std::move(kind), std::move(factory));
}

std::unique_ptr<Element> KindRegistry::create(std::string_view kind) const {
    const auto it = factories_.find(kind);
    if (it == factories_.end()) throw SchemaError("unknown element kind " + std::string(kind));
    return it->second();
}

std::vector<std::string> KindRegistry::names() const {
    // The map iterates in key order, which is what makes the list sorted.
    std::vector<std::string> all;
    for (const auto& entry : factories_)
        all.push_back(entry.first);
    return all;
}

namespace {

std::string describe(const EventLinkRow& row) {
    return "event link " + row.from + " " + row.fromPoint + " -> " + row.to + " " + row.toPoint;
}

std::string describe(const DataLinkRow& row) {
    return "data link " + row.reader + " " + row.readerPoint + " <- " + row.answerer + " " +
           row.answerPoint;
}

// Looks for the name among points of one kind only, so an event input named as an event output is
// not found. `row` is the described link row that opens the message.
std::uint16_t pointOf(const Element& e, PointKind kind, const std::string& name, const char* what,
                      const std::string& row) {
    if (const auto n = e.findPoint(kind, name)) return *n;
    throw SchemaError(row + ": " + e.role() + " (" + e.kind() + ") has no " + what + " " + name);
}

// A link whose two ends have been found, waiting until its source is configured. Nothing in it
// tells an event link from a data link; its position in the list does, see eventCount.
struct Resolved {
    Element* source; // the element that holds the link
    std::uint16_t point;
    TLink link;
    std::string row; // the table row, for messages
};

} // namespace

Element* Network::find(std::string_view role) const {
    const auto it = byRole_.find(role);
    return it == byRole_.end() ? nullptr : it->second;
}

Element& Network::at(std::string_view role) const {
    if (Element* e = find(role)) return *e;
    throw SchemaError("no element " + std::string(role));
}

// Returns a network only when all four steps succeed. Without a gate in the options it makes one
// and keeps it in the network, so that it lives as long as the elements using it.
std::unique_ptr<Network> Network::build(const Schema& schema, const KindRegistry& kinds,
                                        const BuildOptions& options) {
    auto net = std::make_unique<Network>();
    Gate* gate = options.gate;
    if (!gate) gate = (net->ownGate_ = std::make_unique<Gate>()).get();
    const auto& rows = schema.elements;
    // Checked up front because the creation loop takes the first element as host without looking
    // at its role again.
    if (!schema.host.empty() && (rows.empty() || rows.front().role != schema.host))
        throw SchemaError("host " + schema.host + " must be the first element");

    // 1. Create.
    for (const auto& row : rows) {
        // Must come before emplace, which would silently keep the older entry for a repeated role.
        if (net->byRole_.contains(row.role))
            throw SchemaError("element " + row.role + " appears twice");
        auto element = kinds.create(row.kind);
        // host_ is still null when the host row itself is created, so the host gets the caller's
        // parent and the rows after it get the host. Without a host, all get the caller's parent.
        Element* parent = net->host_ ? net->host_ : options.parent;
        element->setIdentity(row.role, row.kind, parent);
        if (!schema.host.empty() && !net->host_) net->host_ = element.get();
        // The raw pointer is taken before the element is moved into the list; it stays valid
        // because only the owning pointer moves.
        net->byRole_.emplace(row.role, element.get());
        net->elements_.push_back(std::move(element));
        // At this point the element has its identity but no settings and no numbered points yet.
        if (options.created) options.created(*net->elements_.back());
    }

    // 2. Settings.
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // Creation added one element per row, so the same index fits both lists.
        Element& e = *net->elements_[n];
        for (const auto& [name, value] : rows[n].settings)
            e.applySetting(name, value);
        // Has to follow the settings, since these carry the counts, and precede step 3, which
        // looks points up by name.
        e.numberPoints();
        if (rows[n].content) e.setContent(*rows[n].content);
    }

    // 3. Resolve every link before anything is configured.
    std::vector<Resolved> links;
    // False means that the link is to be skipped, which happens in a partial build only; otherwise
    // an absent role throws.
    auto present = [&](const std::string& role, const std::string& row) {
        if (net->find(role)) return true;
        if (options.partial) return false;
        throw SchemaError(row + ": no element " + role);
    };
    for (const auto& row : schema.events) {
        const std::string text = describe(row);
        // The skip comes before the point lookup, so a wrong point name on a link to an absent
        // element goes unnoticed in a partial build.
        if (!present(row.from, text) || !present(row.to, text)) continue;
        Element& from = net->at(row.from);
        Element& to = net->at(row.to);
        const auto out = pointOf(from, PointKind::EventOut, row.fromPoint, "event output", text);
        const auto in = pointOf(to, PointKind::EventIn, row.toPoint, "event input", text);
        links.push_back({&from, out, to.eventInput(in), text});
    }
    // Links below this index are event links, the rest data links. Point numbers of the two kinds
    // may coincide, so the index has to be consulted wherever links are compared or set.
    const std::size_t eventCount = links.size();
    for (const auto& row : schema.data) {
        const std::string text = describe(row);
        if (!present(row.reader, text) || !present(row.answerer, text)) continue;
        Element& reader = net->at(row.reader);
        Element& answerer = net->at(row.answerer);
        const auto in = pointOf(reader, PointKind::DataIn, row.readerPoint, "data input", text);
        const auto out =
            pointOf(answerer, PointKind::DataOut, row.answerPoint, "data output", text);
        links.push_back({&reader, in, answerer.dataOutput(out), text});
    }
    // One link per event output and per data input: order belongs to hubs, not to tables.
    for (std::size_t a = 0; a < links.size(); ++a)
        for (std::size_t b = a + 1; b < links.size(); ++b)
            if (links[a].source == links[b].source && links[a].point == links[b].point &&
                (a < eventCount) == (b < eventCount))
                throw SchemaError(links[b].row + ": " + links[a].source->role() + " " +
                                  links[a].source->pointName(a < eventCount ? PointKind::EventOut
                                                                            : PointKind::DataIn,
                                                             links[a].point) +
                                  " is linked twice");

    // 4. Configure in order, each element followed by its outgoing links.
    const BuildContext context{&kinds, options.partial, options.reporter, gate};
    for (const auto& element : net->elements_) {
        // While an element is configured its own links are still unset, but those of the elements
        // before it are in place.
        element->configure(context);
        for (std::size_t n = 0; n < links.size(); ++n) {
            if (links[n].source != element.get()) continue;
            if (n < eventCount)
                element->setEventLink(links[n].point, links[n].link);
            else
                element->setDataLink(links[n].point, links[n].link);
        }
    }
    return net;
}

} // namespace pendrel
