// The registry and factory of a round's objects: the hero, the monster,
// prop, coin and rabbit lists, the bound play-field layer, the arena box,
// the three spawner slots and their per-frame step. It also hosts the shot
// factory (createShot and one builder per shot type) and the special-move
// sequences. A long-lived singleton, never in the node tree: the game
// scene calls its update while a round runs.
#pragma once

#include "engine/base/ObjectArray.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class Actor;
class Monster;
class MonsterCreater;
class Money;
class MoneyCreater;
class Prop;
class PropCreater;
class Shot;

class GameObjManager : public engine::Node {
public:
    // A shot builder: turns a fresh shot into one type's projectile.
    using ShotBuilder = void (GameObjManager::*)(Shot* shot);

    // Created and retained on first use; never released.
    static GameObjManager* getInstance();
    ~GameObjManager() override;

    virtual int getDaoJuShu() { return DaoJuShu; }
    virtual void setDaoJuShu(int n) { DaoJuShu = n; }
    virtual PropCreater* getPropCreater() { return PropCreater_.get(); }
    virtual void setPropCreater(PropCreater* creater);
    virtual MonsterCreater* getMonsterCreater() { return MonsterCreater_.get(); }
    virtual void setMonsterCreater(MonsterCreater* creater);
    virtual MoneyCreater* getMoneyCreater() { return MoneyCreater_.get(); }
    virtual void setMoneyCreater(MoneyCreater* creater);

    // The play-field layer every object is created on (null unbinds).
    void blindLayer(engine::Node* layer);
    engine::Node* getCurLayer() const { return m_CurLayer.get(); }
    void getWorldBox(engine::Rect& rect) const { rect = m_WorldBox; }

    // --- creation: each needs a bound layer (logged and null without) --
    Actor* createActor();
    // The practice round's name for createActor.
    Actor* createHelpTestActor();
    Actor* getActor() const { return m_Actor.get(); }
    // Kind 1-6 and move-AI 0-6; null for another kind.
    Monster* createMonster(int kind, int moveAI);
    Prop* createProp(int propId);
    Money* createMoney(int kind);
    // Runs the type's builder; a type without one gives a bare shot that
    // dies at the end of its first frame.
    Shot* createShot(int type);
    // The builder of a shot type, or null. The table keyed by shot type is
    // attacks/ShotBuilders.cpp.
    static ShotBuilder shotBuilder(int type);

    engine::ObjectArray* getMonsters() const { return m_Monsters.get(); }
    engine::ObjectArray* getProps() const { return m_Props.get(); }
    engine::ObjectArray* getMoneys() const { return m_Moneys.get(); }
    engine::ObjectArray* getRabbits() const { return m_Rabbits.get(); }

    // --- round control -------------------------------------------------
    // Prunes dead entries from the lists, then steps the monster, coin and
    // prop spawners.
    void update(float dt) override;
    // Empties the prop, monster, coin and rabbit lists.
    void clean();
    // Every listed monster stands still (move-AI idleAI).
    void YouXiZhanTing();

    // --- shot builders, one per shot type (only createShot calls them) --
    // Members of the world manager, defined in attacks/ by kind of shot:
    // GunShotBuilders.cpp, FlyingShotBuilders.cpp, RingShotBuilders.cpp,
    // MoonRabbitShotBuilders.cpp and DaZhaoShotBuilders.cpp.
    void PaoPaoQiang(Shot* shot);
    void HanBingZhang(Shot* shot);
    void NianHuaZhi(Shot* shot);
    void NianHuaZhiDianYun(Shot* shot);
    void XiaoLongFuTi(Shot* shot);
    void HeDanJiQiang(Shot* shot);
    void QianNiao(Shot* shot);
    void PaiSHanDaoHai(Shot* shot);
    void JiuYangShengGong(Shot* shot);
    void JinZhongZhao(Shot* shot);
    void KuangShenTieQiu(Shot* shot);
    void KuangShenTieQiuFuQiu(Shot* shot);
    void DaGouBang(Shot* shot);
    void XiaoHunXie(Shot* shot);
    void XiaoHunXieHuoXie(Shot* shot);
    void XiaoHunXieBingXie(Shot* shot);
    void DuGuJiuJian(Shot* shot);
    void RuLaiShenZhang(Shot* shot);
    void LiuMaiShenJian(Shot* shot);
    void CiBaoShouLiJian(Shot* shot);
    void CiBaoShouLiJianBaoZha(Shot* shot);
    void XiXinDaFa(Shot* shot);
    void DiYuTanKe(Shot* shot);
    void DiYuTanKeErJi(Shot* shot);
    void QianKunDaNuoYi(Shot* shot);
    void GeLinJiQiang(Shot* shot);
    void ChangEYueTu(Shot* shot);
    void ChangEYueTuBenPaoTuZi(Shot* shot);
    void ChangEYueTuHuTi(Shot* shot);
    void DingShenDaFa(Shot* shot);
    void DingShenDaFaZhaDanBaoZha(Shot* shot);

    // --- special moves ---------------------------------------------------
    // Lays the whole sword show on m_SwordHost.
    void duGuJiuJian_Open();
    // Call-back form (a node and a data pointer).
    void createDuGuJiuJian(engine::Node* node, void* data);
    void createDuGuJiuJian_ZunBei(engine::Node* node, void* data);
    void createDuGuJiuJian_Xian(engine::Node* node, void* data);
    void ruLaiShenZhang(engine::Node* node, void* data);
    void ruLaiShenZhang_2(engine::Node* node, void* data);

    // Rotating bullet-picture index of two builders (0-4).
    int m_BulletCycle = 0;
    // Special-move counters: program-wide, they outlive rounds.
    int m_SwordIndex = 0;
    int m_LineSwordIndex = 0;
    Shot* m_SwordHost = nullptr;  // not counted
    int m_BlastIndex = 0;

private:
    GameObjManager();
    // True with a bound layer; otherwise logs what could not be made.
    bool checkLayer(const char* what) const;
    // Drops the entries whose dead flag is set, from the last to the first.
    static void pruneDead(engine::ObjectArray* list);

    int DaoJuShu = 3;
    engine::RefPtr<PropCreater> PropCreater_;
    engine::RefPtr<MonsterCreater> MonsterCreater_;
    engine::RefPtr<MoneyCreater> MoneyCreater_;
    engine::RefPtr<engine::Node> m_CurLayer;
    engine::RefPtr<Actor> m_Actor;
    engine::RefPtr<engine::ObjectArray> m_Monsters;
    engine::RefPtr<engine::ObjectArray> m_Props;
    engine::RefPtr<engine::ObjectArray> m_Moneys;
    engine::RefPtr<engine::ObjectArray> m_Rabbits;
    engine::Rect m_WorldBox;
};
