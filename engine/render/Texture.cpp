/*
 * Keeps a picture in one of several forms: a full bitmap, the alphas of a white picture, a packed
 * PNG file or a function that paints it. With none of them it is blank. Readers go through
 * CopyBitmap or ReadRows, which leave a compact form in place, while GetBitmap settles on the full
 * bitmap and drops the others. Changes raise the version, and a short list of changed rows lets a
 * caller refresh just those. Files unpacked early wait in a shared, locked table until
 * FromPackedPng collects them.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "engine/assets/Package.h"

namespace Engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
// A PNG starts with 8 signature bytes, then the header chunk's length and type of 4 bytes each, so
// the width lies at 16 and the height right after it.
constexpr size_t kPngWidthOffset = 16;
constexpr size_t kPngHeightOffset = 20;
constexpr uint32_t kLongestSide = 8192;

int ReadSide(std::string_view file, size_t offset) {
    uint32_t side = 0;
    // The bytes are big-endian: 0, 0, 2, 0 makes 512. The cast stops a signed char from spreading
    // its sign over the higher bits. Past the end of a short file nothing is read, and the side
    // stays 0 and is refused below.
    for (const char byte : file.substr(std::min(offset, file.size()), 4)) side = side << 8 | static_cast<uint8_t>(byte);
    if (side == 0 || side > kLongestSide) throw std::runtime_error("The picture's size is damaged");
    return static_cast<int>(side);
}

// The pixels past the alphas, which are the rows above the ones kept, are transparent.
void WriteWhite(std::span<const uint8_t> alphas, std::span<uint8_t> pixels) {
    for (size_t i = 0; i < pixels.size() / 4; ++i) {
        std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(i * 4), 3, uint8_t{255});
        pixels[i * 4 + 3] = i < alphas.size() ? alphas[i] : 0;
    }
}

// The pictures unpacked ahead, by the bytes of their files, until their textures take them.
class UnpackedAhead {
public:
    static UnpackedAhead& Get() {
        static UnpackedAhead unpacked;
        return unpacked;
    }

    void Put(std::string_view file, Bitmap bitmap) {
        const std::scoped_lock lock(m_Mutex);
        m_Bitmaps[KeyOf(file)] = std::move(bitmap);
    }

    Bitmap Take(std::string_view file) {
        const std::scoped_lock lock(m_Mutex);
        const auto found = m_Bitmaps.find(KeyOf(file));
        if (found == m_Bitmaps.end()) return {};
        Bitmap bitmap = std::move(found->second);
        m_Bitmaps.erase(found);
        return bitmap;
    }

private:
    using Key = std::pair<const char*, size_t>;
    // The key is where the bytes lie, not what they hold, so a picture is found again only through
    // the same address and length.
    static Key KeyOf(std::string_view file) { return {file.data(), file.size()}; }

    std::mutex m_Mutex;
    std::map<Key, Bitmap> m_Bitmaps;
};

}  // namespace

// The sides are read before the bitmap is moved from, since members are initialised in the order
// the class declares them.
Texture::Texture(Bitmap bitmap) : m_Width(bitmap.width), m_Height(bitmap.height), m_Bitmap(std::move(bitmap)) {}

std::shared_ptr<Texture> Texture::Decode(std::string_view file) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(file);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::FromPackedPng(std::string_view file, std::shared_ptr<const void> holder) {
    if (!file.starts_with(kPngSignature)) throw std::runtime_error("The picture is not a PNG file");
    auto texture = std::make_shared<Texture>(ReadSide(file, kPngWidthOffset), ReadSide(file, kPngHeightOffset));
    texture->m_PackedFile = file;
    texture->m_PackedHolder = std::move(holder);
    // Empty unless the file was unpacked ahead; the pixels are then unpacked when first needed.
    texture->m_Bitmap = UnpackedAhead::Get().Take(file);
    return texture;
}

void Texture::UnpackAhead(std::string_view file) {
    if (!file.starts_with(kPngSignature)) return;
    try {
        Bitmap bitmap = Bitmap::Blank(ReadSide(file, kPngWidthOffset), ReadSide(file, kPngHeightOffset));
        const size_t rowBytes = static_cast<size_t>(bitmap.width) * 4;
        const bool isRead = Bitmap::ReadPngRows(file, bitmap.width, bitmap.height, [&](int y, std::span<uint8_t> row) {
            std::ranges::copy(row, bitmap.pixels.begin() + static_cast<ptrdiff_t>(y * rowBytes));
        });
        // Stored only when all rows were read, so a texture never takes half a picture.
        if (isRead) UnpackedAhead::Get().Put(file, std::move(bitmap));
    } catch (const std::runtime_error&) {
        // Its texture refuses it in its own time.
    }
}

const Bitmap& Texture::GetBitmap() const {
    // This must come before the clearing below, because CopyBitmap reads the very sources that are
    // dropped there. The version stays, as the pixels are the same.
    if (m_Bitmap.pixels.empty()) m_Bitmap = CopyBitmap();
    // From now on the bitmap is the picture, even one unpacked ahead.
    m_PackedFile = {};
    m_PackedHolder = nullptr;
    m_Paint = nullptr;
    m_Alphas = {};
    return m_Bitmap;
}

// Tries the forms in turn, the bitmap first. A blank texture, or a packed file that can't be
// decoded, ends as a transparent picture of the known size, so callers get a bitmap either way.
Bitmap Texture::CopyBitmap() const {
    if (!m_Bitmap.pixels.empty()) return m_Bitmap;
    if (m_Paint) return m_Paint();
    if (!m_Alphas.empty()) {
        Bitmap bitmap = Bitmap::Blank(m_Width, m_Height);
        WriteWhite(m_Alphas, bitmap.pixels);
        return bitmap;
    }
    std::optional<Bitmap> unpacked = m_PackedFile.empty() ? std::nullopt : Bitmap::Decode(m_PackedFile);
    Package::ForgetReadPages(m_PackedFile);
    return unpacked ? std::move(*unpacked) : Bitmap::Blank(m_Width, m_Height);
}

bool Texture::ReadRows(const Bitmap::RowTaker& take) const {
    if (!m_Alphas.empty()) {
        std::vector<uint8_t> row(static_cast<size_t>(m_Width) * 4);
        for (int y = m_Height - 1; y >= 0; --y) {
            // Rows above the kept ones get an empty span, which WriteWhite turns transparent. With
            // a width of 256 and 10 rows kept, row 12 would start at 3072 and is held to 2560,
            // leaving no alphas.
            const size_t start = std::min(static_cast<size_t>(y) * m_Width, m_Alphas.size());
            WriteWhite(std::span(m_Alphas).subspan(start, std::min<size_t>(m_Width, m_Alphas.size() - start)), row);
            take(y, row);
        }
        return true;
    }
    // Blank and painted textures have no file either and give false here.
    if (m_Bitmap.pixels.empty()) {
        const bool isRead = !m_PackedFile.empty() && Bitmap::ReadPngRows(m_PackedFile, m_Width, m_Height, take);
        Package::ForgetReadPages(m_PackedFile);
        return isRead;
    }
    const size_t rowBytes = static_cast<size_t>(m_Width) * 4;
    std::vector<uint8_t> row(rowBytes);
    for (int y = m_Height - 1; y >= 0; --y) {
        const auto start = m_Bitmap.pixels.begin() + static_cast<ptrdiff_t>(y * rowBytes);
        // The taker gets bytes it may write to, so it is handed a copy and the bitmap stays as it
        // was.
        std::copy(start, start + static_cast<ptrdiff_t>(rowBytes), row.begin());
        take(y, row);
    }
    // These pixels were unpacked ahead and have served their one reading; a later one unpacks the
    // file.
    if (!m_PackedFile.empty()) m_Bitmap = {};
    return true;
}

void Texture::SetBitmap(Bitmap bitmap) {
    m_Width = bitmap.width;
    m_Height = bitmap.height;
    m_Bitmap = std::move(bitmap);
    m_PackedFile = {};
    m_PackedHolder = nullptr;
    m_Paint = nullptr;
    m_Alphas = {};
    // With the list empty and the version raised, a caller holding an older version is told
    // nothing is known, and so takes the whole picture.
    m_Changes.clear();
    ++m_Version;
}

void Texture::Update(int x, int y, const Bitmap& part) {
    // A page of glyphs takes a few at a time; more than this between two draws is rare.
    constexpr size_t kKeptChanges = 64;
    if (m_Changes.size() == kKeptChanges) m_Changes.erase(m_Changes.begin());
    // Recorded under the version that this update is about to make, which both paths below reach
    // by adding one. A part wholly outside gives an empty range, skipped later.
    m_Changes.push_back({m_Version + 1, std::clamp(y, 0, m_Height), std::clamp(y + part.height, 0, m_Height)});
    if (m_IsWhite && m_Bitmap.pixels.empty() && m_PackedFile.empty() && !m_Paint) {
        const int top = std::min(y + part.height, m_Height);
        // Grows only, and new rows start at 0, which is transparent. In a picture 512 wide, a part
        // 20 high at row 10 needs 30 rows, 15360 bytes.
        m_Alphas.resize(std::max(m_Alphas.size(), static_cast<size_t>(std::max(top, 0)) * m_Width));
        const int left = std::max(x, 0), right = std::min(x + part.width, m_Width);
        for (int row = std::max(y, 0); row < top; ++row) {
            for (int column = left; column < right; ++column) {
                m_Alphas[static_cast<size_t>(row) * m_Width + column] =
                    part.pixels[(static_cast<size_t>(row - y) * part.width + column - x) * 4 + 3];
            }
        }
        ++m_Version;
        return;
    }
    // Called for its effect: the pixels must be held in full, and the file or painter let go,
    // before a part is pasted over them.
    GetBitmap();
    m_Bitmap.Paste(part, x, y);
    ++m_Version;
}

std::optional<std::pair<int, int>> Texture::GetRowsChangedSince(uint32_t version) const {
    if (version == m_Version) return std::pair(0, 0);
    // A gap between the asked version and the oldest change kept means that some rows are
    // forgotten. After 70 updates from version 1, changes 8 to 71 remain: version 7 can be
    // answered, version 6 can't.
    if (version > m_Version || m_Changes.empty() || m_Changes.front().version > version + 1) return std::nullopt;
    // Starts as an inside-out range, so the first change sets both ends. The answer is one span:
    // changes to rows 0 to 10 and 200 to 210 give 0 to 210.
    std::pair rows(m_Height, 0);
    for (const Change& change : m_Changes) {
        if (change.version <= version || change.firstRow >= change.endRow) continue;
        rows = {std::min(rows.first, change.firstRow), std::max(rows.second, change.endRow)};
    }
    return rows.first < rows.second ? rows : std::pair(0, 0);
}

}  // namespace Engine
