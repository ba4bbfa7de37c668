#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The game server's two layers of framing. A binary WebSocket frame is one package, and the body of a data package
// is one message. Numbers are big-endian. Whatever can't be framed or read throws std::invalid_argument.
namespace Pellam {

using ByteArray = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

enum class PackageType : std::uint8_t {
    PKG_DATA,
    PKG_HANDSHAKE,
    PKG_HANDSHAKE_ACK,
    PKG_HEARTBEAT,
    PKG_DATA_CLOSE,
    PKG_KICK
};

struct Package {
    Package(PackageType packageType, ByteArray packageBody)
        : type(packageType), length(static_cast<int>(packageBody.size())), body(std::move(packageBody)) {}

    PackageType type;
    int length;
    ByteArray body;
};

// [type: 1][length: 3][body]
struct PackageProtocol {
    static constexpr std::size_t HEADER_LENGTH = 4;

    static ByteArray encode(PackageType type, ByteView body = {});
    // The body is all that follows the header, whatever the length field says: servers rely on that.
    static Package decode(ByteView buffer);
};

enum class MessageType : std::uint8_t { MSG_RESPONSE = 1, MSG_REQUEST, MSG_NOTIFY, MSG_PUSH };

struct Message {
    MessageType type;
    std::uint32_t mid;
    std::uint32_t flag;
    std::uint32_t mainid;
    std::uint32_t subid;
    // A letter for the type, the flag in decimal, and the main and sub command in hexadecimal: "C10A00FF".
    std::string route;
    ByteArray data;
};

// [id: 1][type and flag: 1][main command: 1][sub command: 2][data]
struct MessageProtocol {
    static constexpr int MSG_Route_Limit = 255;
    static constexpr int MSG_Route_Mask = 1;
    static constexpr int MSG_Type_Mask = 15;

    struct Command {
        int flag;
        int mainid;
        int subid;
    };

    // The flag is cut to 4 bits and the sub command to 16; the id and the main command must fit a byte.
    static ByteArray encode(std::uint32_t id, int flag, int mainid, int subid, ByteView body);
    static ByteArray encodeNotify(std::uint32_t id, int flag, int mainid, int subid, ByteView body);
    static Message decode(ByteView buffer);
    // Skips the letter, and reads the flag as one hexadecimal digit although decode writes it in decimal.
    static Command ParseRoute(std::string_view route);

    // These throw std::out_of_range past the end of the array.
    static void writeInt(std::size_t offset, std::uint32_t value, ByteArray& bytes);
    static void writeShort(std::size_t offset, std::uint16_t value, ByteArray& bytes);
    static std::uint16_t readShort(std::size_t offset, ByteView bytes);
    static void writeBytes(ByteView source, std::size_t offset, ByteArray& target);
    static std::size_t byteLength(std::string_view text) { return text.size(); }
};

}  // namespace Pellam
