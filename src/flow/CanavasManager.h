#pragma once
#include "platform/Behaviour.h"

namespace bs {
class Label;
class Slider;
}  // namespace bs

// The HUD of a level scene: its panels and the run's start. Level objects
// reach it through the "CanavasM" tag.
class CanavasManager : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef startpanel;
    bs::ObjectRef scorepannel;
    bs::ObjectRef Preferenceg;
    bs::ObjectRef Paneljeton;
    bs::ObjectRef Gameoverpannel;
    bs::ObjectRef Plateformeselect;
    bs::ObjectRef Floorselect;
    bs::ObjectRef Personnageselect;
    bs::ObjectRef GameOverpannel;
    bs::ObjectRef buttonsonon;
    bs::ObjectRef buttonvibrationon;
    bs::ObjectRef Personnage;
    bs::ObjectRef Startcontinue;
    bs::Ref<bs::Label> Score;
    bs::Ref<bs::Label> BestScore;
    bs::Ref<bs::Label> Score1;
    bs::Ref<bs::Label> BestScore1;
    bs::Ref<bs::Label> Scoretomporaire;
    bs::Ref<bs::Label> firecounter;
    bs::Ref<bs::Label> scorecounter;
    bs::Ref<bs::Label> nstartlevel;
    bs::Ref<bs::Label> nnextlevel;
    bs::Ref<bs::Label> jetonspaneljetons;
    bs::Ref<bs::Slider> slide;
    bs::ObjectRef Panelfire;
    bs::ObjectRef Panelscore;
    bs::ObjectRef NextLevel;
    bs::ObjectRef buttoncontinue;
    bs::ObjectRef scorecoins;
    bs::ObjectRef ratepanel;
    bs::ObjectRef rewadedpnel;

    void onStart() override;

    // UI action of the start panel: the run starts.
    void startgame();
};
