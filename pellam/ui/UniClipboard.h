#pragma once

#include <string>
#include <string_view>

namespace Pellam {

class IClipBoard {
public:
    virtual ~IClipBoard() = default;

    virtual void SetText(std::string_view str) = 0;
    // `msg` is what the player is told, where the board tells them anything.
    virtual void SetText(std::string_view str, std::string_view msg) = 0;
    virtual std::string GetText() const = 0;
};

// The phone's clipboard. Copying shows a toast.
class AndroidClipBoard final : public IClipBoard {
public:
    void SetText(std::string_view str) override { SetText(str, "已复制"); }
    void SetText(std::string_view str, std::string_view msg) override;
    std::string GetText() const override;
};

// The engine's own clipboard, for tools. Copying is logged.
class EditorClipBoard final : public IClipBoard {
public:
    void SetText(std::string_view str) override;
    void SetText(std::string_view str, std::string_view /*msg*/) override { SetText(str); }
    std::string GetText() const override;
};

// The clipboard that the game uses.
namespace UniClipboard {

inline void SetText(std::string_view str) { AndroidClipBoard().SetText(str); }
inline void SetText(std::string_view str, std::string_view msg) { AndroidClipBoard().SetText(str, msg); }
inline std::string GetText() { return AndroidClipBoard().GetText(); }

}  // namespace UniClipboard
}  // namespace Pellam
