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
    // Starts loading the guests' looks without waiting for them.
    void PreloadResources();

private:
    void InitGuestQueues();
    void InitHeroes();
    void InitEntities();
    void RegisterLevelHandlers();
};

}  // namespace Model::Game
