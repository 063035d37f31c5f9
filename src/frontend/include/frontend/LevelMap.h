#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/TypeInfo.h"
#include "ui/Image.h"
#include "ui/Label.h"

// The level map of the start scene: one button per level of the build list,
// laid out in rows. A level reached is a button with its best stars that
// loads the level through its own Loader (the loading screen, then "tap to
// start"); a level not reached yet shows a lock and takes no click.
class LevelMap : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef grid;            // the buttons' parent
    bs::ObjectRef buttonTemplate;  // the LevelButton template
    bs::ObjectRef loadingScreen;   // shared by every button's Loader
    bs::Ref<bs::Image> fill;
    bs::Ref<bs::Label> text;

    // Shows the map, building its buttons the first time.
    void open();

    // The grid: at most kColumns a row, the rows centred in the grid's rect.
    static constexpr int kColumns = 6;
    static constexpr float kCell = 250;  // canvas pixels between button centres

private:
    void build();
    void addButton(int level, int count);
    bool m_built = false;
};
