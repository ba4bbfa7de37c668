/*
 * Turns parsed SVG sheets into one self-contained SVG document for each sprite. The Composer
 * gathers the definitions and sprites of all sheets, with variants filled in, and only then joins
 * sprites to the ones they are like, so sheets may refer to each other in any order. Each drawing
 * starts from its sprite and follows references: writing one unit can add others to the list of
 * needed ones, which is worked through until it stops growing. Names, needed units and gradients
 * belong to the drawing in progress and are cleared for the next. Units point into the sheets,
 * which must outlive the Composer.
 */
#include "tools/pack/sprites/SpriteSheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <sstream>

#include "base/Parse.h"
#include "base/Text.h"

namespace Pack {
namespace {

constexpr float kDefaultDensity = 1.5f;  // Pixels to a canvas unit: a little more than a 1080-pixel phone shows.
constexpr int kMaxPixels = 2000;

// Attributes of a symbol or sheet that speak to the packer. All others are ordinary SVG and pass to the drawing.
const std::set<std::string> kSettings = {"id",    "atlas",   "shared",  "each",   "like",
                                         "slice", "viewBox", "density", "filter", "xmlns"};

// A sprite or a shared definition: the piece that a reference brings into a drawing.
struct Unit {
    // Points at the sheet's own string, so equal pointers mean the same sheet; FindOwner relies on
    // that.
    const std::string* file;
    XmlElement element;
    std::set<std::string> ids;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void CollectIds(const XmlElement& element, std::set<std::string>& ids) {
    if (element.attributes.contains("id")) ids.insert(element.Get("id"));
    for (const XmlElement& child : element.children) CollectIds(child, ids);
}

Unit MakeUnit(const std::string& file, XmlElement element) {
    Unit unit{&file, std::move(element)};
    CollectIds(unit.element, unit.ids);
    return unit;
}

void Substitute(XmlElement& element, const std::string& placeholder, const std::string& value) {
    for (auto& [name, text] : element.attributes) text = Base::Replace(text, placeholder, value);
    element.text = Base::Replace(element.text, placeholder, value);
    for (XmlElement& child : element.children) Substitute(child, placeholder, value);
}

// A missing attribute gives an empty list, which callers take as unset or refuse. Commas don't
// separate numbers here, as they may in SVG.
std::vector<float> Numbers(const Unit& unit, const std::string& attribute) {
    std::vector<float> numbers;
    for (const std::string& word : Words(unit.element.Get(attribute))) {
        const auto number = Base::ParseFloat(word);
        if (!number) throw SheetError(*unit.file, unit.element.line, attribute + " must hold numbers");
        numbers.push_back(*number);
    }
    return numbers;
}

// The definition that "down(...)", "across(...)" or "radial(...)" stands for; empty for any other value.
std::string ShortGradient(const std::string& value, const std::string& id) {
    const size_t open = value.find('(');
    if (open == value.npos || !value.ends_with(')')) return "";
    const std::string kind = value.substr(0, open);
    if (kind != "down" && kind != "across" && kind != "radial") return "";

    const auto words = Words(value.substr(open + 1, value.size() - open - 2));
    std::string stops;
    // A stop without an offset after '@' is placed evenly by its index: "down(red lime blue)"
    // gives 0, 0.5 and 1. The divisor is at least 1, since a lone colour would otherwise divide 0
    // by 0.
    for (size_t i = 0; i < words.size(); ++i) {
        const auto pieces = Base::Split(words[i], '@');
        const float even = static_cast<float>(i) / static_cast<float>(std::max<size_t>(words.size() - 1, 1));
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                             pieces.size() > 1 ? EscapeXml(pieces[1]) : fmt::to_string(even), EscapeXml(pieces[0]));
    }
    if (kind == "radial") return fmt::format(R"(<radialGradient id="{}">{}</radialGradient>)", id, stops);
    // The flags print as 1 or 0: "down" gives x2 = 0 and y2 = 1. Both are written because SVG
    // takes a missing x2 as 100%, which would tilt the gradient.
    return fmt::format(R"(<linearGradient id="{}" x2="{:d}" y2="{:d}">{}</linearGradient>)", id, kind == "across",
                       kind == "down", stops);
}

}  // namespace

// Expands the sheets into units, and writes each sprite out with the units that it reaches.
class SpriteSheets::Composer {
public:
    explicit Composer(const std::vector<Sheet>& sheets) : m_Sheets(sheets) {
        for (const Sheet& sheet : sheets) {
            for (const XmlElement& child : sheet.root.children) AddTopLevel(sheet, child);
        }
        for (auto& [name, sprite] : m_Sprites) ResolveLikeness(sprite);
    }

    std::vector<SpriteDrawing> DrawAll() {
        std::vector<SpriteDrawing> drawings;
        for (const auto& [name, sprite] : m_Sprites) drawings.push_back(Draw(sprite));
        return drawings;
    }

private:
    struct Definition {
        const Sheet* sheet;
        Unit unit;
    };

    void AddTopLevel(const Sheet& sheet, const XmlElement& element) {
        if (element.name == "defs") {
            for (const XmlElement& child : element.children) {
                m_Definitions.push_back({&sheet, MakeUnit(sheet.file, child)});
            }
        } else if (element.name == "symbol") {
            for (XmlElement& symbol : Variants(sheet, element)) AddSprite(sheet, std::move(symbol));
        } else if (element.name != "variants") {
            throw SheetError(sheet.file, element.line, "expected <symbol>, <defs> or <variants>");
        }
    }

    // A table in the symbol's own sheet wins and ends the search at once. Failing that, a shared
    // sheet's table serves, the last one if several have the name.
    const XmlElement& FindTable(const Sheet& from, const XmlElement& symbol) const {
        const XmlElement* shared = nullptr;
        for (const Sheet& sheet : m_Sheets) {
            for (const XmlElement& child : sheet.root.children) {
                if (child.name != "variants" || child.Get("id") != symbol.Get("each")) continue;
                if (&sheet == &from) return child;
                if (sheet.IsShared()) shared = &child;
            }
        }
        if (!shared) throw SheetError(from.file, symbol.line, "no variants named " + symbol.Get("each"));
        return *shared;
    }

    // The table's first line that isn't blank names the columns, and each later one makes a copy
    // of the symbol. With the lines "name tint" and "gun red", "{name}_icon" becomes "gun_icon"
    // and "{tint}" becomes "red". A value with a space in it counts as two cells, so its row is
    // refused.
    std::vector<XmlElement> Variants(const Sheet& sheet, const XmlElement& symbol) const {
        if (!symbol.attributes.contains("each")) return {symbol};
        std::vector<XmlElement> variants;
        std::vector<std::string> columns;
        for (const std::string& line : Base::Split(FindTable(sheet, symbol).text, '\n')) {
            const auto cells = Words(line);
            if (cells.empty()) continue;
            if (columns.empty()) {
                columns = cells;
                continue;
            }
            if (cells.size() != columns.size()) {
                throw SheetError(sheet.file, symbol.line, "the variant " + cells[0] + " doesn't fit its columns");
            }
            XmlElement& variant = variants.emplace_back(symbol);
            for (size_t i = 0; i < cells.size(); ++i) Substitute(variant, "{" + columns[i] + "}", cells[i]);
        }
        return variants;
    }

    void AddSprite(const Sheet& sheet, XmlElement symbol) {
        // The id and line are read first: merging could bring in the root's id, and the symbol has
        // been moved away by the time a duplicate is reported.
        const std::string name = symbol.Get("id");
        const int line = symbol.line;
        // Neither way overwrites what the symbol sets itself. A sprite that is like another takes
        // only the atlas from its sheet, because any other setting of the root would keep out the
        // model's in ResolveLikeness.
        if (symbol.attributes.contains("like")) {
            symbol.attributes.emplace("atlas", sheet.root.Get("atlas"));
        } else {
            symbol.attributes.insert(sheet.root.attributes.begin(), sheet.root.attributes.end());
        }
        if (name.empty()) throw SheetError(sheet.file, line, "a symbol needs an id");
        if (symbol.Get("atlas").empty()) throw SheetError(sheet.file, line, name + " names no atlas");
        const auto [other, added] = m_Sprites.emplace(name, MakeUnit(sheet.file, std::move(symbol)));
        if (!added) throw SheetError(sheet.file, line, name + " is also defined in " + *other->second.file);
    }

    // A sprite that is like another takes its settings and draws it beneath its own content.
    void ResolveLikeness(Unit& sprite) {
        XmlElement& symbol = sprite.element;
        // Taking the attribute out marks the sprite as resolved, so a model shared by several
        // sprites is joined to its own model only once.
        const auto like = symbol.attributes.extract("like");
        if (!like) return;
        const auto model = m_Sprites.find(like.mapped());
        if (model == m_Sprites.end()) throw SheetError(*sprite.file, symbol.line, "no sprite named " + like.mapped());
        ResolveLikeness(model->second);
        // The sprite's own settings stay, its id and atlas among them, since insert leaves present
        // keys alone. The model's ordinary attributes aren't copied: they reach the drawing on the
        // model's own group, through the use below.
        for (const auto& setting : model->second.element.attributes) {
            if (kSettings.contains(setting.first)) symbol.attributes.insert(setting);
        }
        symbol.children.insert(symbol.children.begin(),
                               {.name = "use", .attributes = {{"href", "#" + like.mapped()}}, .line = symbol.line});
    }

    // Looks from near to far: the unit itself, definitions in its own sheet, sprites of any sheet,
    // then definitions of shared sheets. The loop therefore only remembers a shared definition, as
    // one from the unit's own sheet may still follow and a sprite goes before it.
    const Unit* FindOwner(const Unit& from, const std::string& id) const {
        if (from.ids.contains(id)) return &from;
        const Unit* shared = nullptr;
        for (const Definition& definition : m_Definitions) {
            if (!definition.unit.ids.contains(id)) continue;
            if (definition.unit.file == from.file) return &definition.unit;
            if (definition.sheet->IsShared()) shared = &definition.unit;
        }
        const auto sprite = m_Sprites.find(id);
        return sprite != m_Sprites.end() ? &sprite->second : shared;
    }

    // Ids are replaced by numbers in order of use, so that units can't clash and a drawing's text doesn't change
    // when another sprite does.
    std::string Rename(const Unit& unit, const std::string& id) {
        // An id met before keeps its number, as emplace leaves the entry alone; a new one gets the
        // count so far, so a drawing's ids run n0, n1, n2. The unit is part of the key because two
        // units may hold the same id.
        return fmt::format("n{}", m_Names.emplace(std::pair(&unit, id), m_Names.size()).first->second);
    }

    std::string Refer(const Unit& from, int line, const std::string& id) {
        const Unit* owner = FindOwner(from, id);
        if (!owner) throw SheetError(*from.file, line, "nothing is named #" + id);
        // Each unit is listed once however often it is referred to, which also ends the walk when
        // units refer to each other.
        if (std::ranges::find(m_Needed, owner) == m_Needed.end()) m_Needed.push_back(owner);
        return "#" + Rename(*owner, id);
    }

    std::string Translate(const Unit& unit, int line, const std::string& name, const std::string& value) {
        constexpr std::string_view kUrl = "url(#";
        if (name == "id") return Rename(unit, value);
        if (name == "href") {
            if (!value.starts_with('#')) throw SheetError(*unit.file, line, "href must be #name");
            return Refer(unit, line, value.substr(1));
        }
        if (value.starts_with(kUrl) && value.ends_with(')')) {
            return "url(" + Refer(unit, line, value.substr(kUrl.size(), value.size() - kUrl.size() - 1)) + ")";
        }
        if (Base::Contains(value, "{")) throw SheetError(*unit.file, line, "no variant column fills " + value);
        // The length of the gradients so far serves as the number: it grows with each one, so no
        // two in a drawing are alike. The "g" keeps them apart from the "n" of renamed ids.
        const std::string id = fmt::format("g{}", m_Gradients.size());
        const std::string gradient = ShortGradient(value, id);
        m_Gradients += gradient;
        return gradient.empty() ? EscapeXml(value) : "url(#" + id + ")";
    }

    // A symbol becomes a group, so that using it needs no viewport and leaves its finishing filter behind.
    void Write(const Unit& unit, const XmlElement& element, std::string& out) {
        const bool symbol = element.name == "symbol";
        const std::string tag = symbol ? "g" : element.name;
        out += "<" + tag;
        for (const auto& [name, value] : element.attributes) {
            if (symbol && name != "id" && kSettings.contains(name)) continue;
            out += fmt::format(R"( {}="{}")", name, Translate(unit, element.line, name, value));
        }
        out += ">" + EscapeXml(Base::TrimView(element.text));
        for (const XmlElement& child : element.children) Write(unit, child, out);
        out += "</" + tag + ">";
    }

    SpriteDrawing Measure(const Unit& sprite) const {
        const XmlElement& symbol = sprite.element;
        const auto fail = [&](const std::string& message) { throw SheetError(*sprite.file, symbol.line, message); };
        const auto box = Numbers(sprite, "viewBox");
        if (box.size() != 4) fail("a symbol needs a viewBox of four numbers");
        SpriteDrawing drawing{symbol.Get("id"), symbol.Get("atlas"), *sprite.file, symbol.line, box[2], box[3]};

        const auto densities = Numbers(sprite, "density");
        const float density = densities.empty() ? kDefaultDensity : densities[0];
        const float longer = std::max(box[2], box[3]) * density;
        if (box[2] <= 0 || box[3] <= 0 || longer <= 0 || longer > kMaxPixels) {
            fail(fmt::format("viewBox times density must be 1 to {} pixels", kMaxPixels));
        }
        // With a viewBox of "0 0 64 41" and the density 1.5 the picture is 96 x 62 pixels, as 61.5
        // is rounded up.
        drawing.pixelWidth = static_cast<int>(std::ceil(box[2] * density));
        drawing.pixelHeight = static_cast<int>(std::ceil(box[3] * density));

        const auto slices = Numbers(sprite, "slice");
        if (slices.size() == 1) {
            drawing.slices.fill(slices[0]);
        } else if (slices.size() == 4) {
            std::ranges::copy(slices, drawing.slices.begin());
        } else if (!slices.empty()) {
            fail("slice is one number, or left, top, right and bottom");
        }
        // A lone slice of 20 on a 64 x 40 sprite leaves 24 across but 40 - 40 = 0 down, so it is
        // refused. Without slices the sums are 0, which passes since the sides are positive by
        // now.
        if (drawing.slices[0] + drawing.slices[2] >= box[2] || drawing.slices[1] + drawing.slices[3] >= box[3]) {
            fail("the slices leave nothing to stretch");
        }
        return drawing;
    }

    SpriteDrawing Draw(const Unit& sprite) {
        SpriteDrawing drawing = Measure(sprite);
        m_Names.clear();
        m_Needed.clear();
        m_Gradients.clear();

        const XmlElement& symbol = sprite.element;
        // Referring to the sprite itself before anything else puts it first in m_Needed and makes
        // it n0.
        const std::string self = Refer(sprite, symbol.line, drawing.name);
        const std::string filter = symbol.attributes.contains("filter")
                                       ? Translate(sprite, symbol.line, "filter", symbol.Get("filter"))
                                       : "none";
        std::string units;
        // Write can append to m_Needed, so the loop counts by index and reads the size anew each
        // time; a range loop's iterators wouldn't survive the growth. The gradients are complete
        // only when it ends.
        for (size_t i = 0; i < m_Needed.size(); ++i) Write(*m_Needed[i], m_Needed[i]->element, units);

        // The unpainted rectangle makes the filter cover the whole sprite, however thin the art is.
        const auto box = Numbers(sprite, "viewBox");
        // Each side was rounded up by itself, so the pixels' proportions can differ slightly from
        // the viewBox's; the aspect ratio "none" stretches the art to fill them.
        drawing.svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="{2} {3} {4} {5}" )"
            R"(preserveAspectRatio="none"><defs>{6}{7}</defs><g filter="{8}">)"
            R"(<rect x="{2}" y="{3}" width="{4}" height="{5}" fill-opacity="0"/><use href="{9}"/></g></svg>)",
            drawing.pixelWidth, drawing.pixelHeight, box[0], box[1], box[2], box[3], m_Gradients, units, filter, self);
        return drawing;
    }

    const std::vector<Sheet>& m_Sheets;
    // Map nodes stay put, so pointers to these units remain good. Pointers into m_Definitions are
    // taken only while drawing, when that vector no longer grows.
    std::map<std::string, Unit> m_Sprites;
    std::vector<Definition> m_Definitions;

    // Of the drawing that is being written.
    std::map<std::pair<const Unit*, std::string>, size_t> m_Names;
    std::vector<const Unit*> m_Needed;
    std::string m_Gradients;
};

void SpriteSheets::Add(std::string_view text, const std::string& file) {
    m_Sheets.push_back({file, ParseXml(text, file)});
}

std::vector<SpriteDrawing> SpriteSheets::Compose() const { return Composer(m_Sheets).DrawAll(); }

}  // namespace Pack
