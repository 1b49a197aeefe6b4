#pragma once

#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"
#include "social/api/chat/IEmojiManager.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

class AssetBundle;
class IAssetBundleManager;
struct AssetBundleDidLoadSignal;

/// Keeps the emoji sprite sheet of the "emoji" bundle, from each load of that bundle on.
class EmojiManager final : public Component, public IEmojiManager, public ISignalListener<AssetBundleDidLoadSignal> {
public:
    static constexpr const char* EMOJI_BUNDLE_NAME = "emoji";

    static void Describe(TypeBuilder<EmojiManager>& type);

    const std::optional<Nerin::UISpriteAsset>& EmojiAsset() const override { return m_emojiAsset; }
    void OnSignalFired(const AssetBundleDidLoadSignal& signal) override;
    /// Takes the first sprite sheet of the bundle; a bundle of another name or without one changes nothing.
    void AssignEmojiAsset(const AssetBundle* bundle);

private:
    std::optional<Nerin::UISpriteAsset> m_emojiAsset;
    std::string m_assetBundleName = EMOJI_BUNDLE_NAME;
    Ref<IAssetBundleManager> m_assetBundleManager;
};

/// Beside a text view: turns the emoji shortcodes of its text, such as :smile:, into inline sprites of the emoji
/// sheet.
class EmojiShortcodeTextViewParser final : public Component {
public:
    static void Describe(TypeBuilder<EmojiShortcodeTextViewParser>& type);

    void UpdateSpriteAsset();
    void OnTextChange(const std::string& text);

    /// The text with each shortcode as a sprite tag; none when it holds no shortcode.
    static std::optional<std::string> Rewrite(std::string_view text);

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<IEmojiManager> m_emojiManager;
    Ref<Nerin::UITextView> m_textView;
};

} // namespace Tavro
