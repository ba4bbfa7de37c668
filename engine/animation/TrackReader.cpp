/*
 * Turns one entry of a clip's content into a Track: the entry's key names what is driven, and its
 * value holds the keys. ReadTrack starts with ReadTarget, because the property and the axis decide
 * which values ReadKeys and ReadValue accept. It then carries the keys of a loop across the seam
 * and splits the vectors into one curve per component. The code after a call to Fail relies on
 * that call not returning.
 */
#include "engine/animation/TrackReader.h"

#include <algorithm>

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

using Property = Track::Property;

// Property::Field has no name here, since it is written as a component and a field.
constexpr auto kProperties = std::to_array<EnumName<Property>>(
    {{"move", Property::Move}, {"turn", Property::Turn}, {"scale", Property::Scale}, {"active", Property::Active}});
constexpr std::string_view kAxes = "xyz";

// Fills in what the track drives, and gives the one axis that it is limited to, if any.
std::optional<int> ReadTarget(const Node& entry, Track& track) {
    // `Head.turn` drives all three axes, `Head.turn.x` gives axis 0, and `Head.Light.range` would
    // drive the field `range` of a component `Light`.
    const std::vector<std::string> parts = Base::Split(entry.GetKey(), '.');
    if (parts.size() < 2 || parts.size() > 3) {
        entry.Fail("'" + entry.GetKey() + "' is neither a setting of a clip nor a track such as Head.turn.x");
    }
    track.object = parts[0];

    const auto named = std::ranges::find(kProperties, parts[1], &EnumName<Property>::name);
    if (named != kProperties.end()) {
        track.property = named->value;
        if (parts.size() == 2) return std::nullopt;
        // The length is checked first because find would also accept "xy" or an empty text, both
        // at position 0.
        const std::size_t axis = parts[2].size() == 1 ? kAxes.find(parts[2]) : kAxes.npos;
        if (axis == kAxes.npos || track.property == Property::Active) entry.Fail("'" + parts[2] + "' is not an axis");
        return static_cast<int>(axis);
    }

    const ComponentClass* type = parts.size() == 3 ? ComponentClass::Find(parts[1]) : nullptr;
    if (!type) entry.Fail("'" + parts[1] + "' is not move, turn, scale, active, or a component followed by a field");
    const FieldList::Field* field = type->fields().Find(parts[2]);
    // Rig::Write calls setNumbers without a check, so a field that lacks it must be refused here.
    if (!field || !field->setNumbers) entry.Fail(parts[1] + " has no float, vector or colour named '" + parts[2] + "'");
    track.property = Property::Field;
    track.component = parts[1];
    track.field = parts[2];
    return std::nullopt;
}

std::vector<std::string> ReadWords(const Node& node) {
    std::vector<std::string> words;
    if (node.IsList()) {
        for (const Node& item : node.AsList()) words.push_back(item.AsText());
    } else {
        // Runs of spaces leave empty words, which would otherwise be counted as numbers.
        words = Base::Split(node.AsText(), ' ');
        std::erase(words, "");
    }
    return words;
}

Vector4 ReadValue(const Node& node, const std::vector<std::string>& words, Property property, bool oneAxis) {
    if (property == Property::Active) return Vector4(node.AsBool() ? 1.0f : 0.0f);
    if (property == Property::Field && words.size() == 1 && words[0].starts_with('#')) {
        // A colour that can't be read falls through and fails below as not being a number.
        if (const auto color = Color::FromHex(words[0])) return color->ToVector();
    }

    // One number always fits. Beyond that, move, turn and scale take three if no axis is named,
    // and a field takes two to four.
    const bool spatial = property != Property::Field;
    const bool fits =
        words.size() == 1 || (spatial ? !oneAxis && words.size() == 3 : words.size() >= 2 && words.size() <= 4);
    if (!fits) node.Fail("A key of this track can't have " + std::to_string(words.size()) + " numbers");
    // Numbers that aren't given stay 1, so a colour written as three numbers has full alpha.
    Vector4 value(1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto number = Base::ParseFloat(words[i]);
        if (!number) node.Fail("'" + words[i] + "' is neither a number nor an ease");
        value[static_cast<int>(i)] = *number;
    }
    if (words.size() > 1) return value;
    // `turn: [10, 0, 0]` would otherwise pass as three keys.
    if (spatial && property != Property::Scale && !oneAxis && value.x != 0) {
        node.Fail("A list holds keys: write a vector as three numbers with spaces, or name an axis");
    }
    // A single number fills every component: a scale of 2 is even on all axes, and a track with an
    // axis finds its number at whichever index it reads.
    return Vector4(value.x);
}

}  // namespace

Track TrackReader::ReadTrack(const Node& entry) const {
    Track track;
    const std::optional<int> axis = ReadTarget(entry, track);
    std::vector<Key> keys = ReadKeys(entry, track.property, axis.has_value());
    if (keys.empty()) entry.Fail("A track needs a key");

    // With length 2 and keys at 0.5 and 1.5, the last key is repeated at -0.5 and the first at
    // 2.5, so the curve runs on smoothly over the seam. A single key holds still and needs no
    // copies.
    if (m_Loop && keys.size() > 1) {
        // Copies rather than references, because the insertion moves the elements.
        const Key first = keys.front();
        const Key last = keys.back();
        if (first.time > 0) keys.insert(keys.begin(), {last.time - m_Length, last.value, last.ease});
        if (last.time < m_Length) keys.push_back({first.time + m_Length, first.value, first.ease});
    }

    // A field gets four curves, as Rig::Write passes on four numbers. With an axis, the loop below
    // runs once, for that curve alone.
    const int width = track.property == Property::Field ? 4 : track.property == Property::Active ? 1 : 3;
    std::vector<Track::Key> curve;
    for (int i = axis.value_or(0); i < (axis ? *axis + 1 : width); ++i) {
        curve.clear();
        for (const Key& key : keys) curve.push_back({key.time, key.value[i], key.ease});
        track.SetCurve(i, curve);
    }
    return track;
}

float TrackReader::ReadTime(const Node& entry) const {
    std::string_view text = entry.GetKey();
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    const auto number = Base::ParseFloat(text);
    // Text that isn't a number becomes -1, so the range check below catches it as well. With
    // length 2, `50%` gives 1.
    const float time = !number ? -1 : percent ? *number / 100 * m_Length : *number;
    if (time < 0 || time > m_Length) entry.Fail("'" + entry.GetKey() + "' is not a time within the clip");
    return time;
}

std::vector<TrackReader::Key> TrackReader::ReadKeys(const Node& entry, Property property, bool oneAxis) const {
    std::vector<Key> keys;
    if (entry.IsMap()) {
        for (const Node& item : entry.AsMap()) {
            const float time = ReadTime(item);
            // Equal times are refused too, so no two keys in a map share a moment.
            if (!keys.empty() && time <= keys.back().time) item.Fail("Keys must be in order of time");
            keys.push_back(ReadKey(item, time, property, oneAxis));
        }
    } else if (entry.IsList()) {
        // In a loop the first key comes round again at the end, so there is one more gap.
        const float gaps = std::max(1.0f, static_cast<float>(entry.AsList().size()) - (m_Loop ? 0 : 1));
        for (const Node& item : entry.AsList()) {
            // keys.size() is the index of the key being read. Three keys over length 2 fall at 0,
            // 1 and 2; in a loop they fall at 0, 0.67 and 1.33, and ReadTrack adds the first again
            // at 2. The minimum of one gap avoids dividing by zero for a single key.
            keys.push_back(ReadKey(item, static_cast<float>(keys.size()) / gaps * m_Length, property, oneAxis));
        }
    } else if (entry) {
        // A lone value is one key at time 0. An empty entry gives no keys, which ReadTrack
        // reports.
        keys.push_back(ReadKey(entry, 0, property, oneAxis));
    }
    return keys;
}

TrackReader::Key TrackReader::ReadKey(const Node& node, float time, Property property, bool oneAxis) const {
    std::vector<std::string> words = ReadWords(node);
    // A switch has nothing between on and off, so it steps whatever the clip's default ease is.
    Ease ease = property == Property::Active ? Ease::Step : m_Ease;
    for (const auto& [name, value] : EnumNames(ease)) {
        // The last word may name an ease, but a word that stands alone is always read as the
        // value.
        if (words.size() < 2 || words.back() != name) continue;
        ease = value;
        words.pop_back();
        break;
    }
    return {time, ReadValue(node, words, property, oneAxis), ease};
}

}  // namespace Engine
