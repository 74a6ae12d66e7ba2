#pragma once
// Builds the live level from the loaded hotel scene, and puts the hotel back.

namespace Model::Game {

class Game;

class GameInit {
public:
    explicit GameInit(Game& game) : game(game) {}

    Game& game;

    void Init2();
    void ResetHotel();
    void StartEntities();
    // Reads and prepares what the level will show and play (LevelAssets), so that no
    // frame of it waits on a file; PrepareLevel calls it once the level is planned.
    void PreloadResources();

private:
    void InitGuestQueues();
    void InitHeroes();
    void InitEntities();
    void RegisterLevelHandlers();
};

}  // namespace Model::Game
