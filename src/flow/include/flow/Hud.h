#pragma once
#include "core/Behaviour.h"

namespace bs {
class Engine;
class Label;
class Slider;
}  // namespace bs

// The HUD of a level scene, as the data knows it: the panels and labels (its
// fields) and the buttons' operations (its actions). The work is done by its
// parts, one concern each (src/flow/HudParts.h): the start and shop panels,
// the run, the score and fire counters, the settings, the prompts, pause and
// the level end. Level objects reach it through the "CanavasM" tag.
class Hud final : public bs::Behaviour {
public:
    BS_TYPE()
    // The level's HUD (the object tagged "CanavasM"), or null when the scene has none.
    static Hud* find(bs::Engine& e);
    // The panels and labels; the HUD file names them by the data names in
    // the table (Hud.cpp).
    bs::ObjectRef startPanel;
    bs::ObjectRef runPanel;
    bs::ObjectRef optionsPanel;
    bs::ObjectRef coinsPanel;
    bs::ObjectRef gameOverPanel;
    bs::ObjectRef platformShopPanel;
    bs::ObjectRef floorShopPanel;
    bs::ObjectRef characterShopPanel;
    bs::ObjectRef gameOverPanelAgain;  // the same panel, under the second data name the HUD file sets
    bs::ObjectRef soundOnButton;
    bs::ObjectRef vibrationOnButton;
    bs::ObjectRef Personnage;
    bs::ObjectRef continueTapPanel;
    bs::Ref<bs::Label> Score;
    bs::Ref<bs::Label> BestScore;
    bs::Ref<bs::Label> Score1;
    bs::Ref<bs::Label> BestScore1;
    bs::Ref<bs::Label> runningScore;
    bs::Ref<bs::Label> fireCountLabel;
    bs::Ref<bs::Label> scoreGainLabel;
    bs::Ref<bs::Label> levelFromLabel;
    bs::Ref<bs::Label> levelToLabel;
    bs::Ref<bs::Label> coinsLabel;
    bs::Ref<bs::Slider> slide;
    bs::ObjectRef fireCountPanel;
    bs::ObjectRef scoreGainPanel;
    bs::ObjectRef NextLevel;
    bs::ObjectRef continueButton;
    bs::ObjectRef scorecoins;
    bs::ObjectRef ratepanel;
    bs::ObjectRef rewadedpnel;
    // Beyond the panels above: the pause button and panel, the level number
    // shown on the start panel and during the run, and the body of the
    // next-level panel, kept out of sight while a prompt is on top of it.
    bs::ObjectRef pauseButton;
    bs::ObjectRef pausePanel;
    bs::Ref<bs::Label> levelnumber;
    bs::ObjectRef nextLevelWindow;
    bs::Ref<bs::Label> deathCauseLabel;  // the game-over panel's line saying why the run ended
    // Why the run ended, set by what ended it and shown (then cleared) by
    // GameOver; a table text, never owned.
    const char* endCause = nullptr;
    static constexpr const char* kNoDeathCause = "Ouch! Have another go";
    // The game-over panel's RESTART: it stands alone in the middle once no
    // continue is left.
    bs::ObjectRef restartButton;
    bool ratePending = false;            // the rate prompt waits for the gift box to close
    float pausedTimeScale = 1;           // the time scale to go back to on resume
    bool pausedStackingBlocked = false;  // the stacking flag to go back to on resume

    void onStart() override;
    void onFrame() override;

    // The start and shop panels (UI actions unless noted).
    void personnageselect();
    void Plateformeselection();
    void Floorselection();
    void backtoprefrence();  // also the level-start set-up and Restart
    void firstlevel();       // the level-start set-up
    void selectiondupersonnage();
    void refreshskins();

    // The run.
    void startgame();
    void GameOver();  // the death sequence of a hazard
    void continueGame();
    void Continuethenstart();
    void Restart();
    // The character is running: started or resumed, and no panel ends or
    // holds the run.
    bool runIsOn() const;

    // Score and fire counters (level objects).
    void addscore();       // a destroyed obstacle: +1
    void addscore1();      // a score gate: +15
    void FirecounterOn();  // a fire pickup

    // Settings.
    void sonoffon();
    void vibrationonoff();

    // The rate prompt and the gift box (the level-end trigger, and their buttons).
    void showratepanel();
    void hideratepanel();
    void rategame();
    void showrewadedpnel();
    // The coins a draw of 10..50 gives: the largest multiple of 5 not above it.
    static int rewardForDraw(int draw) { return draw / 5 * 5; }

    // Pause (UI actions; also the Escape and back keys and a lost focus).
    void pausegame();
    void resumegame();
    void pauserestart();
    void pausehome();
    bool paused() const;

    // The level end.
    void shownextlevelpanel();  // the level-end trigger
    void loadnextlevel();
};
