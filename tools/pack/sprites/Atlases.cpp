/*
 * Gathers sprites from SVG sheets and from rendered icons by the name of their atlas, and packs
 * each group into pages. ImportAtlases collects the members, and AddAtlas builds a cache key from
 * them and adds the atlas along with an asset for each sprite. MakeAtlas does the work behind that
 * key: it renders the drawings in parallel, then fills page after page until no sprite is waiting.
 * Positions are known only after the packing, so the entries in the members stay without them and
 * the finished copies go into the atlas.
 */
#include "tools/pack/sprites/Atlases.h"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <thread>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "base/Hash.h"
#include "engine/ui/SpriteAtlas.h"
#include "tools/pack/model/Icons.h"
#include "tools/pack/sprites/OpaqueArea.h"
#include "tools/pack/sprites/SpriteSheets.h"

namespace Pack {
namespace {

using Engine::Bitmap;
using Engine::SpriteAtlas;

constexpr int kSmallestPage = 64;
constexpr int kLargestPage = 2048;
// Each sprite's edge pixels are repeated this far outward, so that filtering never brings in a neighbour.
constexpr int kGutter = 4;
// A page's sides are multiples of this, so that its smaller copies halve it exactly.
constexpr int kPageStep = 16;

// One sprite of an atlas. It has either a drawing or, from the start, its picture.
struct Member {
    // For a drawing the path is "file:line", which points into its sheet.
    Source source;
    // Page, rectangle and opaque area are filled in on a copy, by MakeAtlas.
    SpriteAtlas::Entry entry;
    // Empty for a member that comes with its picture.
    std::string svg;
    Bitmap picture;
};

// Converts the slices from units of the drawing to pixels and reorders them to left, bottom,
// right, top. A drawing 128 wide that is rendered 256 pixels wide has a density of 2, so a slice
// of 10 becomes a border of 20.
Member FromDrawing(const SpriteDrawing& drawing, const Source& source) {
    const float density = static_cast<float>(drawing.pixelWidth) / drawing.width;
    const auto [left, top, right, bottom] = drawing.slices;
    return {
        {fmt::format("{}:{}", drawing.file, drawing.line), source.name, source.bundle},
        {drawing.name, 0, {.border = Engine::Vector4(left, bottom, right, top) * density, .pixelsPerUnit = density}},
        drawing.svg};
}

// Fills in the pictures of the members that have a drawing and leaves the others as they are.
void RenderDrawings(Build& build, std::vector<Member>& members) {
    std::vector<std::string> files(members.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each worker draws the next free index from the shared counter and writes only to that
        // element of `files`, so the results need no lock.
        for (std::size_t i = next++; i < members.size(); i = next++) {
            const std::string& svg = members[i].svg;
            if (!svg.empty())
                files[i] = build.Cached("sprite " + svg, [&] { return RunProgram({"rsvg-convert"}, svg); });
        }
    };
    // The number of hardware threads may be reported as 0, and one worker is needed in any case.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency() / 2, 1u));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
    // Passes on the exception of a worker. The futures left over then wait for their threads when
    // they are destroyed, which happens before the variables that the threads use are gone.
    for (std::future<void>& worker : workers) worker.get();

    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!files[i].empty()) members[i].picture = Bitmap::Decode(files[i]).value();
    }
}

// Places as many as fit on the smallest page that takes them all, or else on the largest.
void Arrange(std::vector<stbrp_rect>& places) {
    // Doubles the width and the height in turn: 64x64, 128x64, 128x128 and so on up to 2048x2048.
    for (glm::ivec2 size(kSmallestPage);; (size.x == size.y ? size.x : size.y) *= 2) {
        // With as many nodes as the page is wide, the packer can't run out of them.
        std::vector<stbrp_node> nodes(size.x);
        stbrp_context context;
        stbrp_init_target(&context, size.x, size.y, nodes.data(), size.x);
        // Each try overwrites the positions and the packed flags of the one before, so those of
        // the last size remain.
        if (stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())) || size.y == kLargestPage)
            return;
    }
}

// The empty part of a page would cost as much memory and loading time as the rest.
glm::ivec2 GetUsedSize(const std::vector<stbrp_rect>& places) {
    glm::ivec2 size(0);
    for (const stbrp_rect& place : places) {
        if (place.was_packed) size = glm::max(size, glm::ivec2(place.x + place.w, place.y + place.h));
    }
    // Rounds up, so 100 becomes 112. The page sizes are multiples of the step themselves, so the
    // result never exceeds the page that was packed.
    return (size + kPageStep - 1) / kPageStep * kPageStep;
}

// The place includes the gutter on all sides. Clamping repeats the nearest edge pixel there, so
// columns 0 to 4 of the place all show column 0 of the picture.
void PasteWithGutter(Bitmap& page, const Bitmap& picture, const stbrp_rect& place) {
    for (int y = 0; y < place.h; ++y) {
        for (int x = 0; x < place.w; ++x) {
            page.SetPixel(place.x + x, place.y + y,
                          picture.GetPixel(std::clamp(x - kGutter, 0, picture.width - 1),
                                           std::clamp(y - kGutter, 0, picture.height - 1)));
        }
    }
}

std::string MakeAtlas(Build& build, std::vector<Member>& members) {
    RenderDrawings(build, members);
    std::vector<stbrp_rect> waiting;
    for (const Member& member : members) {
        // The id is the index into `members`. It has to be stored because the list shrinks after
        // each page and positions in it no longer match.
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = member.picture.width + 2 * kGutter,
                           .h = member.picture.height + 2 * kGutter});
    }

    std::vector<std::string> pages;
    std::vector<SpriteAtlas::Entry> entries;
    while (!waiting.empty()) {
        Arrange(waiting);
        const glm::ivec2 size = GetUsedSize(waiting);
        Bitmap page = Bitmap::Blank(size.x, size.y);
        // The entries from here on belong to this page, and their opaque areas are looked up once
        // it is complete.
        const std::size_t firstOnPage = entries.size();
        for (const stbrp_rect& place : waiting) {
            if (!place.was_packed) continue;
            const Bitmap& picture = members[place.id].picture;
            PasteWithGutter(page, picture, place);
            SpriteAtlas::Entry& entry = entries.emplace_back(members[place.id].entry);
            // The rectangle covers the picture alone, without its gutter.
            const Engine::Vector2 corner(place.x + kGutter, place.y + kGutter);
            entry.page = static_cast<int>(pages.size());
            entry.layout.rect =
                Engine::Rect::FromCorners(corner, corner + Engine::Vector2(picture.width, picture.height));
        }
        // Filtering reaches into the neighbours, so this waits for the whole page.
        const OpaquePage opaque(page, Engine::kLastMipLevel);
        for (std::size_t i = firstOnPage; i < entries.size(); ++i) {
            entries[i].layout.opaque = opaque.FindArea(entries[i].layout.rect);
        }
        // If not even the largest page took one of the sprites, another round would change nothing
        // and the loop would never end.
        if (std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; }) == 0) {
            throw std::runtime_error(members[waiting[0].id].entry.name + " is too large for an atlas");
        }
        pages.push_back(page.EncodePng());
    }
    return SpriteAtlas::Encode(pages, entries);
}

void AddAtlas(Build& build, const std::string& name, std::vector<Member>& members) {
    // The key covers the drawings, the pixels of ready pictures and the entries, but not constants
    // such as kGutter. A change to those or to the packing needs a new text here.
    std::string key = "atlas with opaque areas";
    for (const Member& member : members) {
        key += SpriteAtlas::Encode({member.svg, Base::Md5Hex(member.picture.pixels)}, {member.entry});
    }
    const Source& first = members.front().source;
    // The members still have no pictures for their drawings at this point; those are rendered
    // inside the function given to the cache.
    build.AddAsset(first, name, SpriteAtlas::kKind, build.Cached(key, [&] { return MakeAtlas(build, members); }));
    for (Member& member : members) {
        // A sprite refers to its atlas by name, and its file may have belonged to another bundle.
        member.source.bundle = first.bundle;
        build.AddAsset(member.source, member.entry.name, Engine::Sprite::kKind,
                       SpriteAtlas::EncodeSprite(name, member.entry.name));
    }
}

}  // namespace

void ImportAtlases(Build& build) {
    std::map<std::string, std::vector<Member>> atlases;
    // Ordered by path, so the sheets are added in the same order whatever order the build lists
    // them in. It also leads from a drawing back to its source.
    std::map<std::string, const Source*> sources;
    for (const Source* source : build.GetSources(".svg")) sources[source->path] = source;
    try {
        SpriteSheets sheets;
        for (const auto& [path, source] : sources) sheets.Add(source->bytes, path);
        for (const SpriteDrawing& drawing : sheets.Compose()) {
            atlases[drawing.atlas].push_back(FromDrawing(drawing, *sources.at(drawing.file)));
        }
    } catch (const SheetError& error) {
        // The sheets are composed together, so an error in one of them ends the import for all
        // atlases, before the icons are rendered.
        return build.Report(fmt::format("{}:{}: {}", error.file, error.line, error.what()));
    }
    for (Icon& icon : RenderIcons(build)) {
        const Source& source = *icon.source;
        atlases[icon.atlas].push_back({{source.path, source.name, source.bundle},
                                       {icon.name, 0, {.pixelsPerUnit = Icon::kPixelsPerUnit}},
                                       {},
                                       std::move(icon.picture)});
    }
    // Each name was created by adding a member to it, so there is a first one whose source can
    // stand for the atlas in a report.
    for (auto& [name, members] : atlases)
        build.Attempt(members.front().source, [&] { AddAtlas(build, name, members); });
}

}  // namespace Pack
