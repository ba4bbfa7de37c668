/*
 * Turns event ids into their enumerators' names and names back into ids, from kFirstEventID to
 * kLastEventID.
 */
#include "game/events/EventID.h"

#include "pellam/kernel/EnumReflection.h"

namespace Torvane::Game {

using EventIDNames = Pellam::EnumReflection<kFirstEventID, kLastEventID>;

std::string_view EnumeratorName(EventID id) { return EventIDNames::Name(id); }

std::optional<EventID> FindEventID(std::string_view name) { return EventIDNames::Find(name); }

}  // namespace Torvane::Game
