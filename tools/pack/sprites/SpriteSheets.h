#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/sprites/Xml.h"

namespace Pack {

// One sprite, ready to be rendered by itself.
struct SpriteDrawing {
    std::string name;
    std::string atlas;
    std::string file;
    int line = 0;
    float width = 0;  // In canvas units, as are the height and the slices.
    float height = 0;
    std::array<float, 4> slices{};  // Left, top, right, bottom.
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::string svg;  // A plain SVG document that holds all it refers to.
};

// The SVG sheets of a package, in the dialect that docs/ui.md describes: many sprites to a file, tables of variants,
// short gradients, and references from any sprite to any other. Every operation throws SheetError on a fault.
class SpriteSheets {
public:
    void Add(std::string_view text, const std::string& file);

    // Call once all sheets are in. The order is that of the names.
    std::vector<SpriteDrawing> Compose() const;

private:
    class Composer;

    struct Sheet {
        std::string file;
        XmlElement root;
        bool IsShared() const { return root.Get("shared") == "true"; }
    };

    std::vector<Sheet> m_Sheets;
};

}  // namespace Pack
