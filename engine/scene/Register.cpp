/*
 * Ties scenes to the rest of the engine in one call: it registers the asset kinds that they need,
 * hangs the world and the scene loader on the phases of a frame, and has the pending scene
 * operations dropped at shutdown.
 */
#include "engine/scene/Register.h"

#include "engine/app/App.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {

void RegisterScene() {
    RegisterDocumentAsset<Template>();
    RegisterDocumentAsset<SceneAsset>();
    RegisterAssetKind(kSettingsKind, DecodeSettings);
    RegisterAssetKind(TextAsset::kKind,
                      [](std::string_view bytes) { return std::make_shared<TextAsset>(std::string(bytes)); });

    App::AddSystem(Phase::Services, [] { SceneLoader::Get().Advance(); });
    App::AddSystem(Phase::Start, [] { World::Get().RunStarts(); });
    App::AddSystem(Phase::Update, [] { World::Get().RunUpdates(); });
    App::AddSystem(Phase::Routines, [] { World::Get().GetRoutines().ResumeDue(); });
    App::AddSystem(Phase::LateUpdate, [] { World::Get().RunLateUpdates(); });
    App::AddSystem(Phase::EndOfFrame, [] { World::Get().GetRoutines().ResumeAtEndOfFrame(); });
    // EndFrame runs at least once, and again whenever ReleaseClosed reports true, so what a
    // release leaves to clear up goes in this frame and not the next.
    App::AddSystem(Phase::Destruction, [] {
        // The assets of a closed bundle can be templates, whose originals go the same way.
        do World::Get().EndFrame();
        while (AssetLibrary::Get().ReleaseClosed());
        AssetLibrary::Get().ForgetReadPages();
    });
    App::AtShutdown([] { SceneLoader::Get().Clear(); });
}

}  // namespace Engine
