/*
 * Turns a resource name, or a name with a known type, into a pooled resource object. Create by
 * name asks the catalogue and then the prefix creators; a catalogue hit goes on to Create by type,
 * which picks the class. The creators live in one singleton that fills in the built-in prefixes
 * when it is set up, so those registered from outside come later in the list and are asked
 * earlier.
 */
#include "pellam/resources/ResFactory.h"

#include <ranges>

#include "pellam/resources/catalogue/AssetDataTable.h"
#include "pellam/resources/kinds/AssetBundleRes.h"
#include "pellam/resources/kinds/AssetRes.h"
#include "pellam/resources/kinds/InternalRes.h"
#include "pellam/resources/kinds/WebRes.h"
#include "pellam/resources/update/HotUpdateRes.h"

namespace Pellam::ResFactory {
namespace {

class ResCreatorWrap final : public IResCreatorWrap {
public:
    ResCreatorWrap(std::string key, ResCreator creator) : m_Key(std::move(key)), m_Creator(std::move(creator)) {}

    bool CheckResType(const std::string& name) const override { return name.starts_with(m_Key); }
    std::shared_ptr<IRes> CreateRes(const std::string& name) const override { return m_Creator(name); }

private:
    std::string m_Key;
    ResCreator m_Creator;
};

class AssetResCreatorWrap final : public IResCreatorWrap {
public:
    bool CheckResType(const std::string& name) const override { return AssetDataTable::S()->GetAssetData(name); }

    // Call only after CheckResType has said yes, since the catalogue entry is used without a null
    // check.
    std::shared_ptr<IRes> CreateRes(const std::string& name) const override {
        using enum eResType;
        const eResType type = AssetDataTable::S()->GetAssetData(name)->assetType();
        // A catalogue entry of any other type gives null here, without the error that Create by
        // type would log.
        return type == kAssetBundle || type == kABAsset || type == kABScene ? Create(name, type) : nullptr;
    }
};

struct Creators : TSingleton<Creators> {
    void OnSingletonInit() override {
        Log::i("Init[ResFactory]");
        ObjectPool<AssetBundleRes>::S()->SetMaxCacheCount(20);
        ObjectPool<AssetRes>::S()->SetMaxCacheCount(40);
        ObjectPool<InternalRes>::S()->SetMaxCacheCount(40);
        ObjectPool<NetImageRes>::S()->SetMaxCacheCount(20);
        ObjectPool<LocalAudioRes>::S()->SetMaxCacheCount(5);
        // Creators are asked from the back of the list, so among these five the last kind is asked
        // first.
        AddPrefixesOf<InternalRes, NetImageRes, NetTextRes, HotUpdateRes, LocalAudioRes>();
    }

    template <class... Kind>
    void AddPrefixesOf() {
        (byPrefix.push_back(std::make_shared<ResCreatorWrap>(std::string(Kind::PREFIX_KEY), &Kind::Allocate)), ...);
    }

    AssetResCreatorWrap catalogue;
    std::vector<std::shared_ptr<IResCreatorWrap>> byPrefix;
};

}  // namespace

void RegisterResCreate(std::string key, ResCreator creator) {
    // An empty key has to be refused: every name starts with it, so its creator would take all
    // names that the catalogue doesn't know.
    if (!creator || key.empty()) return Log::e("Register InValid Creator.");
    RegisterResCreateWarp(std::make_shared<ResCreatorWrap>(std::move(key), std::move(creator)));
}

void RegisterResCreateWarp(std::shared_ptr<IResCreatorWrap> wrap) {
    if (!wrap) return Log::e("Register InValid Wrap.");
    // Appending is what gives a later registration precedence. With "Foo/" registered first and
    // "Foo/Bar/" second, "Foo/Bar/x" goes to the second and "Foo/x" to the first.
    Creators::S()->byPrefix.push_back(std::move(wrap));
}

std::shared_ptr<IRes> Create(const std::string& name) {
    const Creators& creators = *Creators::S();
    // The catalogue's answer is final: even when CreateRes gives null, the prefixes are not tried.
    if (creators.catalogue.CheckResType(name)) return creators.catalogue.CreateRes(name);
    for (const auto& creator : creators.byPrefix | std::views::reverse) {
        if (creator->CheckResType(name)) return creator->CreateRes(name);
    }
    Log::e("Not Find ResCreate For Res:{0}", name);
    return nullptr;
}

std::shared_ptr<IRes> Create(const std::string& name, eResType assetType) {
    // Kinds without a case here, such as LocalAudioRes and NetTextRes, are reached through their
    // prefix alone.
    switch (assetType) {
        case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
        case eResType::kABAsset: return AssetRes::Allocate(name);
        case eResType::kABScene: return SceneRes::Allocate(name);
        case eResType::kInternal: return InternalRes::Allocate(name);
        case eResType::kNetImageRes: return NetImageRes::Allocate(name);
        case eResType::kHotUpdateRes: return HotUpdateRes::Allocate(name);
    }
    Log::e("Invalid assetType :{0}", assetType);
    return nullptr;
}

}  // namespace Pellam::ResFactory
