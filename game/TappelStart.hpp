#pragma once
// Starting the game: what the application (and a test or benchmark that runs
// it headless) does before the first frame.
//
//     Velmora::Tappel::TappelStart::Start();   // project context, then the loading scene
//     Engine::PlayerLoop::Main().Run(frames);
//
// The loading screen then loads the tables and the player's records and
// opens "1.MainScene" with the board of the player's level.
namespace Engine::DI {
class ProjectContext;
}

namespace Velmora::Tappel::TappelStart {

// Every library's classes in the default class registry, in layer order;
// once per process.
void RegisterTypes();
// The kit's, the template's and the game's keyed assets, the readers of the
// configuration records, the game's screen views and its two scenes; what the
// catalog holds already is kept.
void RegisterAssets();
// Both registrations, the project context object with TappelProjectContext
// (its container is built at once), then the loading scene, which opens on
// the next frame. Null when the project container could not be built (the
// reason is on the console).
Engine::DI::ProjectContext* Start();

}  // namespace Velmora::Tappel::TappelStart
