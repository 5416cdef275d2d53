/*
 * Enters the house scene's manager, its model controllers and the building-mode interface in the
 * type registry, one independent call per class, so scene data can refer to them by string.
 */
#include "home/house_registration.h"

#include "engine/scene/type_info.h"
#include "home/cell_building_item_box.h"
#include "home/cell_building_point_track.h"
#include "home/house_manager.h"
#include "home/model_mesh_ctrl.h"
#include "home/ui_building_house.h"
#include "home/ui_panel_building.h"

void RegisterHomeHouseComponents() {
    engine::TypeRegistry::Register<HouseManager>("HouseManager");
    // Both model controllers come from model_mesh_ctrl.h: the group is looked up on the model root
    // and hands out the single controllers by slot key.
    engine::TypeRegistry::Register<ModelMeshGroupCtrl>("ModelMeshGroupCtrl");
    engine::TypeRegistry::Register<ModelMeshCtrl>("ModelMeshCtrl");
    engine::TypeRegistry::Register<UIBuildingHouse>("UIBuildingHouse");
    engine::TypeRegistry::Register<UIPanelBuilding>("UIPanelBuilding");
    engine::TypeRegistry::Register<CellBuildingItemBox>("CellBuildingItemBox");
    engine::TypeRegistry::Register<CellBuildingPointTrack>("CellBuildingPointTrack");
}
