#pragma once

#include <algorithm>
#include <vector>

namespace qor {

/// A member's own note of where it stands in a roster, so that leaving takes no search.
struct RosterTicket {
    const void* roster = nullptr;
    std::size_t place = 0;
    unsigned leftInPass = 0; ///< The number of the last pass during which the member was removed.
};

/// A set of battle objects in the order in which they joined. A member that leaves becomes a null gap until the
/// next `compact`, so the roster may be walked by index while members leave. It owns nothing.
template <class Member>
class Roster {
public:
    void add(Member* member) {
        if (member->ticket.roster)
            return;
        member->ticket.roster = this;
        member->ticket.place = places.size();
        places.push_back(member);
    }

    void remove(Member* member) {
        if (member->ticket.roster != this)
            return;
        member->ticket.roster = nullptr;
        places[member->ticket.place] = nullptr;
        ++gaps;
    }

    void clear() {
        for (Member* member : places) {
            if (member)
                member->ticket.roster = nullptr;
        }
        places.clear();
        gaps = 0;
    }

    /// Closes the gaps once they are worth the walk, which touches every member.
    void compact() {
        if (gaps * 4 <= places.size())
            return;
        std::erase(places, nullptr);
        for (std::size_t place = 0; place < places.size(); ++place)
            places[place]->ticket.place = place;
        gaps = 0;
    }

    /// Visits those who were members at the start and still are at their turn.
    template <class Visitor>
    void forEach(Visitor visit) const {
        for (std::size_t place = 0, end = places.size(); place < end && place < places.size(); ++place) {
            if (Member* member = places[place])
                visit(member);
        }
    }

    /// Null for a gap.
    Member* at(std::size_t place) const { return place < places.size() ? places[place] : nullptr; }
    std::size_t placeCount() const { return places.size(); }
    std::size_t size() const { return places.size() - gaps; }

private:
    std::vector<Member*> places;
    std::size_t gaps = 0;
};

} // namespace qor
