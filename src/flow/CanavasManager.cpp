#include "flow/CanavasManager.h"

#include "platform/Describe.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "player/Personnagescrp.h"
#include "state/Tags.h"

const bs::TypeInfo& CanavasManager::typeInfo() {
    using T = CanavasManager;
    static const bs::TypeInfo t = bs::describe<T>("CanavasManager")
                                      .field<&T::startpanel>("startpanel")
                                      .field<&T::scorepannel>("scorepannel")
                                      .field<&T::Preferenceg>("Preferenceg")
                                      .field<&T::Paneljeton>("Paneljeton")
                                      .field<&T::Gameoverpannel>("Gameoverpannel")
                                      .field<&T::Plateformeselect>("Plateformeselect")
                                      .field<&T::Floorselect>("Floorselect")
                                      .field<&T::Personnageselect>("Personnageselect")
                                      .field<&T::GameOverpannel>("GameOverpannel")
                                      .field<&T::buttonsonon>("buttonsonon")
                                      .field<&T::buttonvibrationon>("buttonvibrationon")
                                      .field<&T::Personnage>("Personnage")
                                      .field<&T::Startcontinue>("Startcontinue")
                                      .field<&T::Score>("Score")
                                      .field<&T::BestScore>("BestScore")
                                      .field<&T::Score1>("Score1")
                                      .field<&T::BestScore1>("BestScore1")
                                      .field<&T::Scoretomporaire>("Scoretomporaire")
                                      .field<&T::firecounter>("firecounter")
                                      .field<&T::scorecounter>("scorecounter")
                                      .field<&T::nstartlevel>("nstartlevel")
                                      .field<&T::nnextlevel>("nnextlevel")
                                      .field<&T::jetonspaneljetons>("jetonspaneljetons")
                                      .field<&T::slide>("slide")
                                      .field<&T::Panelfire>("Panelfire")
                                      .field<&T::Panelscore>("Panelscore")
                                      .field<&T::NextLevel>("NextLevel")
                                      .field<&T::buttoncontinue>("buttoncontinue")
                                      .field<&T::scorecoins>("scorecoins")
                                      .field<&T::ratepanel>("ratepanel")
                                      .field<&T::rewadedpnel>("rewadedpnel")
                                      .action<&T::startgame>("startgame");
    return t;
}

void CanavasManager::onStart() {
    if (bs::GameObject* player = bs::findWithTag(tags::Player())) Personnage = *player;
}

void CanavasManager::startgame() {
    scorepannel->setActive(true);
    startpanel->setActive(false);
    Preferenceg->setActive(false);
    Personnagescrp& p = *Personnagescrp::instance;
    p.vitesse = Personnagescrp::kRunSpeed;
    p.SetVelocity(Personnagescrp::kRunSpeed, 0);
    p.isBlocked = false;
}
