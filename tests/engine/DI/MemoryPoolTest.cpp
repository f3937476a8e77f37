/*
 * Checks how memory pools build, lend, take back and drop objects, and how factories can draw on
 * them. Each test binds or instantiates its own pools in the fixture's container. A pool passes
 * itself to an object's spawn hook, which is how the object can later return itself. The shared
 * journal records constructions and hook calls, so a reused object can be told from a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DI/Factory.hpp"
#include "engine/DI/MemoryPool.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/EngineTypes.hpp"

namespace MemoryPoolTest {
namespace {

using Engine::DI::DiContainer;
using Engine::DI::IDisposable;
using Engine::DI::IFactory;
using Engine::DI::IMemoryPool;
using Engine::DI::MemoryPool;

struct Journal {
    std::vector<std::string> Lines;
};

// Returns itself to its pool on Dispose; a second Dispose finds no pool.
class Countdown : public IDisposable {
public:
    using Inject = Engine::DI::Deps<Journal&>;
    // Written once per construction, so a second "new" in the journal would mean that the pool had
    // built another object.
    explicit Countdown(Journal& journal) : journal_(journal) { journal_.Lines.push_back("new"); }
    void OnSpawned(IMemoryPool* pool) {
        pool_ = pool;
        journal_.Lines.push_back("spawned");
    }
    void OnDespawned() {
        pool_ = nullptr;
        journal_.Lines.push_back("despawned");
    }
    void Dispose() override {
        // Despawn leads to OnDespawned, which clears pool_ before this call returns. Without the
        // null check a second Dispose would reach Despawn again, which throws for an object that
        // is not out.
        if (pool_ != nullptr) pool_->Despawn(this);
    }
    IMemoryPool* Pool() const { return pool_; }

private:
    Journal& journal_;
    IMemoryPool* pool_ = nullptr;
};

// Spawned with an id and a location besides the pool.
class QueueAction {
public:
    // The parameters after the pool match the extra template arguments of the pool's type, in the
    // same order.
    void OnSpawned(IMemoryPool* pool, std::string id, std::string location) {
        Pool = pool;
        Id = std::move(id);
        Location = std::move(location);
    }
    // Only the pool is cleared; Id and Location keep their old values until the next spawn
    // overwrites them.
    void OnDespawned() { Pool = nullptr; }
    IMemoryPool* Pool = nullptr;
    std::string Id, Location;
};

// No hooks at all.
struct Plain {
    int Uses = 0;
};

class MemoryPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterTypes(registry);
        Engine::Reflection::ModuleBuilder module(registry, "Test");
        module.Class<Countdown>("Countdown", "Test").Interfaces<IDisposable>();
        container = DiContainer::Create(registry);
        // The test and the container hold the same journal, so the test can read what injected
        // objects write.
        container->Bind<Journal>().FromInstance(journal).AsSingle();
    }
    Engine::Reflection::TypeRegistry registry;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Declared after the registry it was created with, so it is destroyed first.
    std::shared_ptr<DiContainer> container;
};

TEST_F(MemoryPoolTest, SpawnAndDespawnCallTheHooksAndReuseObjects) {
    container->BindMemoryPool<Countdown>();
    auto pool = container->Resolve<MemoryPool<Countdown>>();
    auto first = pool->Spawn();
    EXPECT_EQ(first->Pool(), pool.get());
    EXPECT_EQ(pool->NumActive(), 1);
    first->Dispose();
    first->Dispose();  // already back: nothing happens
    EXPECT_EQ(pool->NumInactive(), 1);
    auto again = pool->Spawn();
    EXPECT_EQ(again, first);  // reused, not rebuilt
    EXPECT_EQ(journal->Lines, (std::vector<std::string>{"new", "spawned", "despawned", "spawned"}));
    pool->Despawn(again);
    EXPECT_THROW(pool->Despawn(again), Engine::InvalidOperationException);  // not out of the pool
}

TEST_F(MemoryPoolTest, PoolsTakeNoneOneOrSeveralSpawnParameters) {
    container->BindMemoryPool<QueueAction, std::string, std::string>();
    // Starts with two idle objects and keeps at most one idle on return. The limit does not trim
    // the initial two.
    container->BindMemoryPool<Plain>(Engine::DI::MemoryPoolSettings{2, 1});
    auto actions = container->Resolve<MemoryPool<QueueAction, std::string, std::string>>();
    auto action = actions->Spawn("reward", "Base:Main");
    EXPECT_EQ(action->Pool, actions.get());
    EXPECT_EQ(action->Id, "reward");
    EXPECT_EQ(action->Location, "Base:Main");

    auto plain = container->Resolve<MemoryPool<Plain>>();
    EXPECT_EQ(plain->NumInactive(), 2);  // initial size
    auto a = plain->Spawn();
    auto b = plain->Spawn();
    auto c = plain->Spawn();  // grows one at a time
    EXPECT_EQ(plain->NumTotal(), 3);
    // With a, b and c out, returning a makes one idle object, which is the limit. Returning b
    // would make two, so b is dropped and the count stays at 1.
    plain->Despawn(a);
    plain->Despawn(b);  // beyond the maximum of idle objects: dropped
    EXPECT_EQ(plain->NumInactive(), 1);
}

TEST_F(MemoryPoolTest, FixedPoolsRefuseToGrow) {
    Engine::DI::MemoryPoolSettings settings;
    settings.InitialSize = 1;
    settings.ExpandMethod = Engine::DI::MemoryPoolSettings::Expansion::Fixed;
    container->BindMemoryPool<Plain>(settings);
    auto pool = container->Resolve<MemoryPool<Plain>>();
    // Takes the only object. Ignoring the result does not give it back, so the next Spawn would
    // have to grow the pool.
    pool->Spawn();
    EXPECT_THROW(pool->Spawn(), Engine::InvalidOperationException);
}

TEST_F(MemoryPoolTest, FactoriesFromPoolsAlsoByRunTimeTypeId) {
    // Binds by type id from the registry, without naming the classes. Countdown is among them
    // because SetUp declared it with IDisposable.
    for (const auto* type : registry.DerivedTypes<IDisposable>()) container->BindFactoryFromPool(type->Id);
    container->BindFactory<Plain>();
    auto factory = container->Resolve<IFactory<Countdown>>();
    auto timer = factory->Create();
    ASSERT_NE(timer->Pool(), nullptr);
    timer->Dispose();
    // The disposed timer went back to its pool, so the factory hands out the same object again.
    EXPECT_EQ(factory->Create(), timer);
    auto plainFactory = container->Resolve<IFactory<Plain>>();
    EXPECT_NE(plainFactory->Create(), plainFactory->Create());  // a new object each time
    // Journal is bound in the container but not declared in the registry, and binding it by id
    // throws.
    EXPECT_THROW(container->BindFactoryFromPool(typeid(Journal)), Engine::InvalidOperationException);
}

TEST_F(MemoryPoolTest, ObjectsStillOutForgetAPoolThatEnds) {
    std::shared_ptr<Countdown> kept;
    {
        // The pool lives only as long as this block, while kept outlives it.
        auto pool = container->Instantiate<MemoryPool<Countdown>>();
        kept = pool->Spawn();
    }
    // Countdown's pool pointer changes only in its hooks, so an ending pool has to reach the
    // objects still out. Otherwise kept would hold a dangling pointer and Dispose would call
    // through it.
    EXPECT_EQ(kept->Pool(), nullptr);
    kept->Dispose();  // no pool to return to: nothing happens
}

}  // namespace
}  // namespace MemoryPoolTest
