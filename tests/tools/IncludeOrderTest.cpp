// Holds every quoted include of the source tree to the order that docs/architecture.md writes down: the table of
// top-level folders at its top, and the block of layers inside the big folders. A fault is one line, with its file
// and line, so that CI names the include to mend.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base/File.h"
#include "base/Text.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;

// Names that stand in one order, each with the number of its layer, from 0 at the bottom. A name is a top-level
// folder, or a part of a big folder: a sub-folder, or a file directly in a folder, without its extension.
using Layers = std::map<std::string, int>;

struct Order {
    Layers top;                           // The table's rows, top first.
    std::map<std::string, Layers> inner;  // Each big folder's parts, by the folder's name.
};

// The folders named in the first cell of each row of the first table, as "engine". A cell may name several.
Layers ReadTable(const std::vector<std::string>& lines) {
    static const std::regex kFolder("`([a-z]+)/`");
    Layers layers;
    bool inTable = false;
    for (const std::string& line : lines) {
        if (!line.starts_with('|')) {
            if (inTable) break;
            continue;
        }
        inTable = true;
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        const int row = static_cast<int>(layers.size());
        for (std::sregex_iterator it(cell.begin(), cell.end(), kFolder), end; it != end; ++it)
            layers.emplace((*it)[1].str(), row);
    }
    return layers;
}

// "Math, Random < app < Register": the parts between two '<' share a layer.
Layers ReadLine(const std::string& order) {
    Layers layers;
    int layer = 0;
    for (const std::string& step : Base::Split(order, "<")) {
        for (const std::string& part : Base::Split(step, ",")) layers.emplace(std::string(Base::TrimView(part)), layer);
        ++layer;
    }
    return layers;
}

// The fenced block after the section's heading. Without the heading or the block, nothing.
std::optional<std::map<std::string, Layers>> ReadBlock(const std::vector<std::string>& lines) {
    auto line = std::ranges::find(lines, "## Layers inside the big folders");
    line = std::find(line, lines.end(), "```text");
    if (line == lines.end()) return std::nullopt;
    std::map<std::string, Layers> folders;
    for (++line; line != lines.end() && *line != "```"; ++line) {
        const std::size_t space = line->find(' ');
        std::string folder = line->substr(0, space);
        if (folder.ends_with('/')) folder.pop_back();
        folders.emplace(folder, ReadLine(space == std::string::npos ? "" : line->substr(space)));
    }
    return folders;
}

// The part that a path inside a big folder belongs to: the longest that it equals, or begins with before a '/' or '.'.
std::optional<std::string> PartOf(const Layers& parts, const std::string& path) {
    std::optional<std::string> best;
    for (const auto& [part, layer] : parts) {
        const bool inside = path == part || (path.starts_with(part) && path.size() > part.size() &&
                                             (path[part.size()] == '/' || path[part.size()] == '.'));
        if (inside && (!best || part.size() > best->size())) best = part;
    }
    return best;
}

struct Include {
    std::string path;  // As written, from the top of the tree.
    int line;
};

std::vector<Include> ReadIncludes(const fs::path& file) {
    static const std::regex kInclude(R"(^\s*#\s*include\s+"([^"]+)\")");
    std::vector<Include> includes;
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (std::smatch match; std::regex_search(line, match, kInclude)) includes.push_back({match[1].str(), number});
    }
    return includes;
}

std::vector<std::string> SourcesUnder(const fs::path& root, const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(root / folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        const fs::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

std::string Head(const std::string& path) { return path.substr(0, path.find('/')); }
std::string Tail(const std::string& path) { return path.substr(path.find('/') + 1); }

// A folder of the table includes only itself and the folders of the rows above its own. Folders that the table leaves
// out, the tests and the benchmarks, stand below it all and aren't checked; nothing in the table includes them.
void CheckTop(const fs::path& root, const Layers& top, std::vector<std::string>& faults) {
    for (const auto& [folder, row] : top) {
        for (const std::string& file : SourcesUnder(root, folder)) {
            for (const Include& include : ReadIncludes(root / file)) {
                const std::string target = Head(include.path);
                if (target == folder || !fs::is_directory(root / target)) continue;
                const auto found = top.find(target);
                if (found != top.end() && found->second < row) continue;
                const char* why = found == top.end()     ? ", which the table doesn't list"
                                  : found->second == row ? ", which shares its row"
                                                         : ", which comes after it";
                faults.push_back(file + ":" + std::to_string(include.line) + ": includes " + include.path + why);
            }
        }
    }
}

// Within a big folder, a file includes its own part and the parts of earlier layers. Each file belongs to a part.
void CheckInner(const fs::path& root, const std::string& folder, const Layers& parts,
                std::vector<std::string>& faults) {
    for (const std::string& file : SourcesUnder(root, folder)) {
        const std::optional<std::string> own = PartOf(parts, Tail(file));
        if (!own) {
            faults.push_back(file + ": belongs to no part of " + folder + "/");
            continue;
        }
        for (const Include& include : ReadIncludes(root / file)) {
            if (Head(include.path) != folder) continue;
            const std::optional<std::string> target = PartOf(parts, Tail(include.path));
            if (!target || *target == *own) continue;  // A file in no part is a fault of its own.
            const int above = parts.at(*target) - parts.at(*own);
            if (above < 0) continue;
            faults.push_back(file + ":" + std::to_string(include.line) + ": includes " + include.path +
                             (above > 0 ? ", which is above it" : ", which is beside it"));
        }
    }
}

// A part is a folder, or a file directly in the big folder: a file inside a sub-folder would give that sub-folder a
// layer of its own beside the rest of it, and the folders would no longer show the order.
void CheckParts(const fs::path& root, const std::string& folder, const Layers& parts,
                std::vector<std::string>& faults) {
    for (const auto& [part, layer] : parts) {
        const fs::path path = root / folder / part;
        if (fs::is_directory(path)) continue;
        const bool file = fs::exists(fs::path(path).concat(".h")) || fs::exists(fs::path(path).concat(".cpp"));
        if (!file)
            faults.push_back("docs/architecture.md: " + folder + "/ has no part " + part);
        else if (part.find('/') != std::string::npos)
            faults.push_back("docs/architecture.md: " + folder + "/" + part + " is a file inside a sub-folder");
    }
}

std::vector<std::string> CheckIncludeOrder(const fs::path& root) {
    const std::optional<std::string> text = Base::ReadFile(root / "docs/architecture.md");
    if (!text) return {"docs/architecture.md: missing"};
    const std::vector<std::string> lines = Base::Split(*text, "\n");
    const std::optional<std::map<std::string, Layers>> inner = ReadBlock(lines);
    if (!inner) return {"docs/architecture.md: no block of layers under \"## Layers inside the big folders\""};
    std::vector<std::string> faults;
    CheckTop(root, ReadTable(lines), faults);
    for (const auto& [folder, parts] : *inner) {
        if (!fs::is_directory(root / folder)) faults.push_back("docs/architecture.md: there is no folder " + folder);
        CheckParts(root, folder, parts, faults);
        CheckInner(root, folder, parts, faults);
    }
    std::ranges::sort(faults);
    return faults;
}

void Write(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(IncludeOrder, TheSourceTreeFollowsTheWrittenOrder) {
    const std::vector<std::string> faults = CheckIncludeOrder(SourceFolder());
    // One fault a line, rather than the matcher's one long list.
    EXPECT_TRUE(faults.empty()) << Base::Join(faults, "\n");
}

TEST(IncludeOrder, ATinyTreeShowsEachKindOfFault) {
    const fs::path root = TempFolder();
    Write(root / "docs/architecture.md",
          "# Architecture\n\n| Folder | Holds |\n|---|---|\n| `base/` | |\n"
          "| `engine/` | |\n| `app/`, `tools/` | |\n\n"
          "## Layers inside the big folders\n\n```text\n"
          "engine/  Math < app < scene, render, app/Clock < Register, Gone\n```\n");
    Write(root / "base/Text.h", "#include \"engine/Math.h\"\n");
    Write(root / "engine/Math.h", "#include \"base/Text.h\"\n#include <vector>\n");
    Write(root / "engine/app/App.h", "#include \"engine/Math.h\"\n\n#include \"engine/scene/Scene.h\"\n");
    Write(root / "engine/scene/Scene.h", "#include \"engine/app/App.h\"\n#include \"engine/render/Draw.h\"\n");
    Write(root / "engine/render/Draw.h", "#include \"engine/scene/Scene.h\"\n");
    Write(root / "engine/Register.cpp", "#include \"engine/render/Draw.h\"\n#include \"tools/Tool.h\"\n");
    Write(root / "engine/audio/Mixer.cpp", "#include \"engine/Math.h\"\n");
    Write(root / "engine/app/Clock.h", "");
    Write(root / "app/Main.cpp",
          "#include \"engine/Register.h\"\n#include \"tests/Test.h\"\n#include \"tools/Tool.h\"\n");
    Write(root / "tools/Tool.h", "");
    Write(root / "tests/Test.h", "#include \"app/Main.h\"\n");

    EXPECT_THAT(CheckIncludeOrder(root),
                ElementsAre("app/Main.cpp:2: includes tests/Test.h, which the table doesn't list",
                            "app/Main.cpp:3: includes tools/Tool.h, which shares its row",
                            "base/Text.h:1: includes engine/Math.h, which comes after it",
                            "docs/architecture.md: engine/ has no part Gone",
                            "docs/architecture.md: engine/app/Clock is a file inside a sub-folder",
                            "engine/Register.cpp:2: includes tools/Tool.h, which comes after it",
                            "engine/app/App.h:3: includes engine/scene/Scene.h, which is above it",
                            "engine/audio/Mixer.cpp: belongs to no part of engine/",
                            "engine/render/Draw.h:1: includes engine/scene/Scene.h, which is beside it",
                            "engine/scene/Scene.h:2: includes engine/render/Draw.h, which is beside it"));
}

TEST(IncludeOrder, AnArchitecturePageWithoutTheBlockIsAFault) {
    const fs::path root = TempFolder();
    Write(root / "docs/architecture.md", "# Architecture\n\n| Folder | Holds |\n|---|---|\n| `base/` | |\n");
    EXPECT_THAT(CheckIncludeOrder(root),
                ElementsAre("docs/architecture.md: no block of layers under \"## Layers inside the big folders\""));
}

}  // namespace
}  // namespace Testing
