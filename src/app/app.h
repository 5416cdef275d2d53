#pragma once
// The static service locator through which screens, scene behaviours and level controllers reach
// the app's services. It owns none of them and only forwards to each one's own accessor.
class AmnCommon;
class AudioManager;
class ConfigManager;
class DataManager;
class EasyPoolMgr;
class EffectCtrl;
class GameData;
class GameDataManager;
class GameTsData;
class NodeRecordCtrl;
class RoutineCtrl;
class SignInManager;
class TaskManager;
class TipManager;
class TimeRecord;
class UIManager;
class WeeklyQuestManager;

class App {
public:
    static constexpr int TIMERECORD_UNIT = 1000;
    static inline bool isInit = false;

    /// The one-time start-up: the configuration tables, then the data owners. Scene managers call
    /// it when `isInit` is false, so it runs once per process whichever scene comes first.
    static void Init();

    static ::DataManager& DataManager();
    static ::GameData& GameData();
    static ::ConfigManager& ConfigManager();
    static ::TimeRecord& TimeRecord();
    static ::GameDataManager& GameDataManager();
    static ::GameTsData& GameTsData();
    static ::NodeRecordCtrl& NodeRecordCtrl();
    /// Null while no scene holds one.
    static ::UIManager* UIManager();
    static ::AudioManager& AudioManager();
    static ::AmnCommon& AmnCommon();
    /// Null while no scene holds one.
    static ::EasyPoolMgr* EasyPoolMgr();
    static ::EffectCtrl& EffectCtrl();
    static ::RoutineCtrl& RoutineCtrl();
    static ::SignInManager& SignInManager();
    static ::TaskManager& TaskManager();
    static ::WeeklyQuestManager& QuestManager();
    static ::TipManager& TipManager();
};
