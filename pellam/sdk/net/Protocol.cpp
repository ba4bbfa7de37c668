/*
 * Turns commands into bytes for the game server and back, in two independent layers: a message is
 * encoded first, and its bytes then become the body of a package. Both encoders size the whole
 * frame up front and fill it through the bounds-checked write functions, which put the high byte
 * first. Decoding checks the header's length and then copies out the rest. Routes are the text
 * form of a command: decode writes one for each message, and ParseRoute splits one into numbers
 * for sending.
 */
#include "pellam/sdk/net/Protocol.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "base/Format.h"

namespace Pellam {
namespace {

// The largest length that the header's three bytes can hold.
constexpr std::size_t kMaxPackageBody = 0xFFFFFF;
constexpr std::size_t kMessageHeaderLength = 5;
constexpr std::size_t kSubCommandOffset = 3;
constexpr int kTypeShift = 4;
// Indexed by the type's number, so the order must follow MessageType: 1 gives S, 2 gives C. F
// stands at 0, which has no named type but passes decode.
constexpr std::string_view kTypeLetters = "FSCNP";
// One letter, one digit for the flag, two for the main command and four for the sub command.
constexpr std::size_t kRouteLength = 8;

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

void RequireRoom(std::size_t offset, std::size_t count, std::size_t size) {
    // Subtracts instead of adding offset and count, as an unsigned sum could wrap round and pass.
    // The first test keeps the subtraction from going below 0.
    if (offset > size || count > size - offset) throw std::out_of_range("The bytes lie outside the array");
}

ByteArray EncodeMessage(MessageType type, std::uint32_t id, int flag, int mainid, int subid, ByteView body) {
    Require(id <= UINT8_MAX, "The message id doesn't fit a byte");
    Require(mainid >= 0 && mainid <= UINT8_MAX, "The main command doesn't fit a byte");
    ByteArray frame(kMessageHeaderLength + body.size());
    frame[0] = static_cast<std::uint8_t>(id);
    // Type in the high four bits, flag in the low four: a request (2) with flag 1 gives 0x21. The
    // mask keeps a larger flag from spilling into the type.
    frame[1] =
        static_cast<std::uint8_t>(static_cast<int>(type) << kTypeShift | (flag & MessageProtocol::MSG_Type_Mask));
    frame[2] = static_cast<std::uint8_t>(mainid);
    MessageProtocol::writeShort(kSubCommandOffset, static_cast<std::uint16_t>(subid), frame);
    MessageProtocol::writeBytes(body, kMessageHeaderLength, frame);
    return frame;
}

int ReadHex(std::string_view digits) {
    std::uint16_t value = 0;
    const char* end = digits.data() + digits.size();
    // Comparing the end pointer rejects digits that are only partly hexadecimal, such as "0G".
    // Callers pass at most four digits, so the value fits 16 bits.
    Require(std::from_chars(digits.data(), end, value, 16).ptr == end, "The route isn't hexadecimal");
    return value;
}

}  // namespace

ByteArray PackageProtocol::encode(PackageType type, ByteView body) {
    Require(body.size() <= kMaxPackageBody, "The body is too long for a package");
    ByteArray frame(HEADER_LENGTH + body.size());
    // Packs type and length into one number: a heartbeat (3) without a body gives 03 00 00 00. The
    // check above matters here, because a longer body would change the type byte.
    MessageProtocol::writeInt(0, static_cast<std::uint32_t>(type) << 24 | static_cast<std::uint32_t>(body.size()),
                              frame);
    MessageProtocol::writeBytes(body, HEADER_LENGTH, frame);
    return frame;
}

Package PackageProtocol::decode(ByteView buffer) {
    Require(buffer.size() >= HEADER_LENGTH, "The package is shorter than its header");
    return {static_cast<PackageType>(buffer[0]), {buffer.begin() + HEADER_LENGTH, buffer.end()}};
}

ByteArray MessageProtocol::encode(std::uint32_t id, int flag, int mainid, int subid, ByteView body) {
    return EncodeMessage(MessageType::MSG_REQUEST, id, flag, mainid, subid, body);
}

ByteArray MessageProtocol::encodeNotify(std::uint32_t id, int flag, int mainid, int subid, ByteView body) {
    return EncodeMessage(MessageType::MSG_NOTIFY, id, flag, mainid, subid, body);
}

Message MessageProtocol::decode(ByteView buffer) {
    Require(buffer.size() >= kMessageHeaderLength, "The message is shorter than its header");
    const std::size_t type = buffer[1] >> kTypeShift;
    Require(type < kTypeLetters.size(), "The message's type is unknown");
    Message message{.type = static_cast<MessageType>(type),
                    .mid = buffer[0],
                    .flag = static_cast<std::uint32_t>(buffer[1] & MSG_Type_Mask),
                    .mainid = buffer[2],
                    .subid = readShort(kSubCommandOffset, buffer),
                    .data = {buffer.begin() + kMessageHeaderLength, buffer.end()}};
    // The letter look-up depends on the range check on the type above.
    message.route = Base::Format("{0}{1}{2:X2}{3:X4}", kTypeLetters[type], message.flag, message.mainid, message.subid);
    return message;
}

MessageProtocol::Command MessageProtocol::ParseRoute(std::string_view route) {
    Require(route.size() >= kRouteLength, "The route is too short");
    // "C10A00FF" gives flag 1, main command 10 and sub command 255. Characters after the eighth
    // are ignored.
    return {ReadHex(route.substr(1, 1)), ReadHex(route.substr(2, 2)), ReadHex(route.substr(4, 4))};
}

void MessageProtocol::writeInt(std::size_t offset, std::uint32_t value, ByteArray& bytes) {
    // Checks all four bytes at once. Otherwise the first half could be written before the second
    // one throws.
    RequireRoom(offset, sizeof value, bytes.size());
    writeShort(offset, static_cast<std::uint16_t>(value >> 16), bytes);
    writeShort(offset + 2, static_cast<std::uint16_t>(value), bytes);
}

void MessageProtocol::writeShort(std::size_t offset, std::uint16_t value, ByteArray& bytes) {
    writeBytes(std::array{static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)}, offset, bytes);
}

std::uint16_t MessageProtocol::readShort(std::size_t offset, ByteView bytes) {
    RequireRoom(offset, 2, bytes.size());
    // The bytes 01 02 give 258.
    return static_cast<std::uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

void MessageProtocol::writeBytes(ByteView source, std::size_t offset, ByteArray& target) {
    // An empty source passes even at the very end of the target, which is how frames without a
    // body are built.
    RequireRoom(offset, source.size(), target.size());
    std::ranges::copy(source, target.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace Pellam
