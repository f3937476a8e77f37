/*
 * Registers small class families by hand through ModuleBuilder and checks what a TypeRegistry then
 * answers about them. A registration names the C++ class, its text name and its links to bases and
 * interfaces, and discovery, casts, attribute lookups, member lists and copying all follow those
 * links. Bases therefore have to be registered before the classes that name them. The tests use a
 * registry of their own, from a fixture or a local variable, so the same class can be registered
 * again in another test. Field lists come from macros inside the classes, while callable methods
 * are entered one by one into an invocation table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/Rx/ReactiveProperty.hpp"

namespace TypeRegistryTest {
namespace {

using Engine::Reflection::ModuleBuilder;
using Engine::Reflection::TypeInfo;
using Engine::Reflection::TypeRegistry;

// A small class family: two interfaces, an abstract base, concrete classes in
// two modules, and a class template.
struct IThing {
    virtual ~IThing() = default;
    virtual std::string Say() const = 0;
};
struct IOther {
    virtual ~IOther() = default;
};
// Leaves Say() pure, so it cannot be constructed. The registration has to repeat this with
// Abstract(), and discovery then skips it.
struct AbstractThing : IThing {
    int Shared = 0;
};
struct Alpha : AbstractThing {
    std::string Say() const override { return "alpha"; }
};
struct Beta : Alpha, IOther {
    std::string Say() const override { return "beta"; }
};
struct Gamma : IThing {
    std::string Say() const override { return "gamma"; }
};
struct Delta : Alpha {};  // registered in a second module

// Serves only as a template argument and is never registered itself, which a discovery test relies
// on.
struct View {};
template <class TView>
struct PopupBase {
    virtual ~PopupBase() = default;
};
template <class TView>
struct IPopupOf {
    virtual ~IPopupOf() = default;
};
// Reaches the template through a base class, in contrast to PopupLike, which reaches one through
// an interface. The raw generic test depends on this difference.
struct ShopPopup : PopupBase<View> {};
struct PopupLike : IPopupOf<View> {};  // implements an interface built from a template only

// Keeps the order of its input, so comparing the result with a list checks the order of discovery
// as well as its content.
std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const auto* type : types) names.push_back(type->Name);
    return names;
}

class TypeRegistryTest : public ::testing::Test {
protected:
    // The order of these lines is part of the fixture: bases come before the classes derived from
    // them, and discovery results are expected in this same order. Delta is registered last, so it
    // comes last in the expected lists.
    void SetUp() override {
        ModuleBuilder kit(registry, "Kit");
        kit.Interface<IThing>("IThing", "Kit.Things");
        kit.Interface<IOther>("IOther", "Kit.Things");
        kit.Class<AbstractThing>("AbstractThing", "Kit.Things").Interfaces<IThing>().Abstract();
        kit.Class<Alpha>("Alpha", "Kit.Things").Base<AbstractThing>();
        kit.Class<Beta>("Beta", "Kit.Things").Base<Alpha>().Interfaces<IOther>();
        kit.Class<Gamma>("Gamma", "Kit.Things").Interfaces<IThing>();
        // The open template and its instantiation for View are registered separately under the
        // same text name. GenericDefinition on the instantiation links the two, and the raw
        // generic lookup needs that link.
        kit.GenericDefinition<PopupBase>("PopupBase`1", "Kit.UI");
        kit.GenericDefinition<IPopupOf>("IPopupOf`1", "Kit.UI");
        kit.Class<PopupBase<View>>("PopupBase`1", "Kit.UI").GenericDefinition<PopupBase>();
        kit.Interface<IPopupOf<View>>("IPopupOf`1", "Kit.UI").GenericDefinition<IPopupOf>();
        kit.Class<ShopPopup>("ShopPopup", "Kit.UI").Base<PopupBase<View>>();
        kit.Class<PopupLike>("PopupLike", "Kit.UI").Interfaces<IPopupOf<View>>();
        ModuleBuilder game(registry, "Game");
        game.Class<Delta>("Delta", "Game").Base<Alpha>();
    }

    TypeRegistry registry;
};

TEST_F(TypeRegistryTest, DiscoveryKeepsRegistryOrderAndSkipsAbstractClassesAndInterfaces) {
    // AbstractThing also derives from IThing but is missing here because it is abstract. Alpha,
    // Beta and Delta count although they implement IThing only through it.
    EXPECT_EQ(Names(registry.DerivedTypes<IThing>()),
              (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Delta"}));
    // A concrete class stands for itself.
    EXPECT_EQ(Names(registry.DerivedTypes<Alpha>()), (std::vector<std::string>{"Alpha", "Beta", "Delta"}));
    // With true the search stays within the module of the requested type: Delta derives from
    // AbstractThing too, but belongs to Game and drops out.
    EXPECT_EQ(Names(registry.DerivedTypes<AbstractThing>(true)), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(Names(registry.DerivedTypes<IOther>()), (std::vector<std::string>{"Beta"}));
    EXPECT_TRUE(registry.DerivedTypes<View>().empty());  // not registered
}

TEST_F(TypeRegistryTest, NamesInterfacesAndAssignability) {
    const TypeInfo& beta = registry.Get(typeid(Beta));
    EXPECT_EQ(beta.FullName, "Kit.Things.Beta");
    EXPECT_EQ(beta.Module, "Kit");
    EXPECT_EQ(beta.Base->Name, "Alpha");
    // Beta declares only IOther itself. IThing is collected from AbstractThing, two base classes
    // up.
    EXPECT_EQ(Names(beta.AllInterfaces), (std::vector<std::string>{"IOther", "IThing"}));
    EXPECT_TRUE(registry.Get(typeid(AbstractThing)).IsAbstract);
    EXPECT_EQ(registry.Get(typeid(PopupBase<View>)).Name, "PopupBase`1");
    EXPECT_EQ(registry.FindByFullName("Game.Delta")->Name, "Delta");
    // The second argument restricts the lookup to one module, so a class that exists in Game is
    // not found under Kit. This is stricter than the qualified name below, where a wrong module is
    // tolerated.
    EXPECT_EQ(registry.FindByFullName("Game.Delta", "Kit"), nullptr);
    // Stored texts name a class with its module; an unknown module falls back.
    EXPECT_EQ(registry.FindByQualifiedName("Kit.Things.Beta, Kit")->Name, "Beta");
    // Blanks around both the class name and the module name are ignored.
    EXPECT_EQ(registry.FindByQualifiedName("  Game.Delta ,  Game ")->Name, "Delta");
    EXPECT_EQ(registry.FindByQualifiedName("Game.Delta, Elsewhere")->Name, "Delta");
    // The module part may be left out altogether. Comparing pointers shows that lookup by text and
    // lookup by C++ type reach the same entry.
    EXPECT_EQ(registry.FindByQualifiedName("Game.Delta"), registry.Find<Delta>());
    // Falling back on the module does not hide a missing class: an unknown or empty class name
    // gives null.
    EXPECT_EQ(registry.FindByQualifiedName("Game.Nothing, Game"), nullptr);
    EXPECT_EQ(registry.FindByQualifiedName(", Game"), nullptr);

    // The first argument is the target type and the second the type of the value, so Alpha accepts
    // a Beta but not the other way round.
    EXPECT_TRUE(registry.IsAssignableFrom(typeid(IThing), typeid(Beta)));
    EXPECT_TRUE(registry.IsAssignableFrom(typeid(Alpha), typeid(Beta)));
    EXPECT_FALSE(registry.IsAssignableFrom(typeid(Beta), typeid(Alpha)));
    EXPECT_FALSE(registry.IsAssignableFrom(typeid(IOther), typeid(Gamma)));
}

TEST_F(TypeRegistryTest, RawGenericTestWalksBaseClassesOnly) {
    const auto popupBase = Engine::Reflection::GenericDefinitionId<PopupBase>();
    const auto popupInterface = Engine::Reflection::GenericDefinitionId<IPopupOf>();
    // ShopPopup itself is no template. The walk goes one step up to PopupBase<View>, whose
    // registered definition matches.
    EXPECT_TRUE(registry.IsSubclassOfRawGeneric(typeid(ShopPopup), popupBase));
    // The walk starts at the class itself, so an instantiation counts as a subclass of its own
    // definition. The next line shows that an ordinary class can be asked for in the same way.
    EXPECT_TRUE(registry.IsSubclassOfRawGeneric(typeid(PopupBase<View>), popupBase));
    EXPECT_TRUE(registry.IsSubclassOfRawGeneric(typeid(Beta), typeid(Alpha)));
    // PopupLike has the instantiated interface registered, yet the answer is false because
    // interfaces are not part of the walk.
    EXPECT_FALSE(registry.IsSubclassOfRawGeneric(typeid(PopupLike), popupInterface));
    EXPECT_FALSE(registry.IsSubclassOfRawGeneric(typeid(Alpha), popupBase));
}

TEST_F(TypeRegistryTest, DynamicTypeAgreesWithTheStaticClassAndCastsFollowIt) {
    auto container = Engine::DI::DiContainer::Create(registry);
    std::shared_ptr<void> made = registry.Instantiate(typeid(Beta), *container);
    // A void pointer carries no type, so Cast has to be told what it points at, here Beta, before
    // it can go on to IThing. The static_cast is valid only because Cast returned a pointer to
    // exactly that target type.
    auto* thing = static_cast<IThing*>(registry.Cast(made.get(), typeid(Beta), typeid(IThing)));
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->Say(), "beta");
    // The static type of the reference is IThing. The registry has to look at the dynamic type to
    // arrive at Beta.
    EXPECT_EQ(registry.TypeOf(*thing)->Name, "Beta");
    EXPECT_EQ(registry.TypeOf(*thing), registry.Find<Beta>());
    // A cast between unrelated classes gives null, while creating an abstract class throws.
    EXPECT_EQ(registry.Cast(made.get(), typeid(Beta), typeid(Gamma)), nullptr);
    EXPECT_THROW(registry.Instantiate(typeid(AbstractThing), *container), Engine::InvalidOperationException);
}

TEST(TypeRegistry, RefusesTwiceRegisteredClassesAndUnregisteredBases) {
    // Starts from an empty registry, unlike the fixture, so that AbstractThing and IOther are
    // really unregistered here.
    TypeRegistry registry;
    ModuleBuilder module(registry, "Kit");
    module.Interface<IThing>("IThing");
    // The repeated registration is refused even though class and name are both identical to the
    // first.
    EXPECT_THROW(module.Interface<IThing>("IThing"), Engine::InvalidOperationException);
    EXPECT_THROW(module.Class<Alpha>("Alpha").Base<AbstractThing>(), Engine::InvalidOperationException);
    EXPECT_THROW(module.Class<Beta>("Beta").Interfaces<IOther>(), Engine::InvalidOperationException);
}

// ---- Attributes ----

struct ScreenInfoAttribute {
    // Stops a lookup on a derived class from finding the attribute on its base. PopupInfoAttribute
    // inherits this constant with the rest of the struct.
    static constexpr bool Inherited = false;
    std::string Key;
};
// Being derived in C++ is supplemented by the AttributeBase alias, which names the attribute type
// that this one can also answer for.
struct PopupInfoAttribute : ScreenInfoAttribute {
    using AttributeBase = ScreenInfoAttribute;
    bool Overlay = false;
};
struct ReaderAttribute {  // inherited by default
    std::string Table;
};

// The virtual destructor makes the family polymorphic, so the real class can be told from a
// ScreenB reference.
struct ScreenA {
    virtual ~ScreenA() = default;
};
struct ScreenB : ScreenA {};
struct PopupC : ScreenB {};
struct Confused : ScreenA {};

TEST(TypeRegistryAttributes, InheritableNonInheritableDerivedAndAmbiguous) {
    TypeRegistry registry;
    ModuleBuilder module(registry, "Kit");
    module.Class<ScreenA>("ScreenA").Attribute(ScreenInfoAttribute{"A"}).Attribute(ReaderAttribute{"levels"});
    module.Class<ScreenB>("ScreenB").Base<ScreenA>();
    module.Class<PopupC>("PopupC").Base<ScreenB>().Attribute(PopupInfoAttribute{{"C"}, true});
    // Carries one attribute of each kind. Both answer a lookup for ScreenInfoAttribute, which
    // creates the ambiguity tested below.
    module.Class<Confused>("Confused")
        .Base<ScreenA>()
        .Attribute(ScreenInfoAttribute{"x"})
        .Attribute(PopupInfoAttribute{{"y"}, false});

    EXPECT_EQ(registry.GetAttribute<ScreenInfoAttribute>(typeid(ScreenA))->Key, "A");
    EXPECT_EQ(registry.GetAttribute<ScreenInfoAttribute>(typeid(ScreenB)),
              nullptr);  // declared on the base only
    EXPECT_EQ(registry.GetAttribute<ReaderAttribute>(typeid(ScreenB))->Table, "levels");
    // Inheritance is not limited to the direct base: the attribute sits on ScreenA, two levels
    // above PopupC.
    EXPECT_EQ(registry.GetAttribute<ReaderAttribute>(typeid(PopupC))->Table, "levels");
    // A popup attribute answers a lookup for the screen attribute.
    const ScreenB& asBase = PopupC{};
    // ScreenB has no screen attribute of its own, so finding C proves that the lookup used the
    // object's real class, PopupC.
    EXPECT_EQ(registry.GetAttributeOf<ScreenInfoAttribute>(asBase)->Key, "C");
    EXPECT_TRUE(registry.GetAttribute<PopupInfoAttribute>(typeid(PopupC))->Overlay);
    // The relation runs one way only: a plain screen attribute does not answer a lookup for the
    // popup attribute.
    EXPECT_EQ(registry.GetAttribute<PopupInfoAttribute>(typeid(ScreenA)), nullptr);
    // Two attributes match, and the lookup throws instead of picking one. Asked for the popup
    // kind, the same class has a single match and succeeds.
    EXPECT_THROW(registry.GetAttribute<ScreenInfoAttribute>(typeid(Confused)),
                 Engine::InvalidOperationException);
    EXPECT_NE(registry.GetAttribute<PopupInfoAttribute>(typeid(Confused)), nullptr);
}

// ---- Field lists ----

struct HintAttribute {
    std::string Text;
};

struct Counter {
    int Value = 0;
};

// Offers the same number twice, as the private field level_ and as the property Level, so the
// tests can tell field access from property access.
class RecordBase {
public:
    virtual ~RecordBase() = default;
    int Version = 1;
    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }

private:
    int level_ = 0;

public:
    // The list stands inside the class, which is what lets it name the private level_.
    TAPPEL_FIELDS(RecordBase, TAPPEL_FIELD(Version), TAPPEL_PROPERTY(Level), TAPPEL_FIELD(level_))
};

class Record : public RecordBase {
public:
    std::string Name;
    std::shared_ptr<Counter> Coins;
    int Score = 0;
    // Computed on every call and listed with a getter only, so it can be read through the registry
    // but not set.
    int Total() const { return Score * 2; }
    int secret() const { return secret_; }
    void SetSecret(int value) { secret_ = value; }

    // The order of entries matters to the tests, which index them: Name 0, Total 1, Coins 2, Score
    // 3, secret_ 4. Score is plain data but is marked AsProperty, so it is sorted with the
    // properties.
    TAPPEL_FIELDS(Record, TAPPEL_FIELD(Name, Engine::Reflection::ReadOnly, HintAttribute{"shown"}),
                  TAPPEL_GETTER(Total), TAPPEL_FIELD(Coins),
                  TAPPEL_FIELD(Score, Engine::Reflection::AsProperty),
                  TAPPEL_FIELD(secret_, Engine::Reflection::NeverWritten))

private:
    int secret_ = 0;
};

// Shares b (as another type), c and the counter with Record, by name.
struct Other {
    std::string Name = "other";
    double Score = 0.5;  // same name, a type that cannot hold an int
    std::shared_ptr<Counter> Coins;
    int secret_ = 0;
    int Version = 0;

    TAPPEL_FIELDS(Other, TAPPEL_FIELD(Name), TAPPEL_FIELD(Score), TAPPEL_FIELD(Coins), TAPPEL_FIELD(secret_),
                  TAPPEL_FIELD(Version))
};

class FieldListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleBuilder module(registry, "Kit");
        module.Class<RecordBase>("RecordBase");
        module.Class<Record>("Record").Base<RecordBase>();
        module.Class<Other>("Other");
    }
    TypeRegistry registry;
};

TEST_F(FieldListTest, MembersListFieldsBeforePropertiesAndOwnBeforeInherited) {
    std::vector<std::string> names;
    for (const auto& member : registry.Members(typeid(Record))) names.push_back(member->Name());
    // Own fields come first (Name, Coins, secret_), then inherited fields (Version, level_), then
    // own properties (Total, Score) and finally the inherited property Level.
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Coins", "secret_", "Version", "level_", "Total",
                                               "Score", "Level"}));

    // OwnFields keeps the order of the macro and does not sort properties to the end, so index 1
    // is Total here although Members() lists it sixth.
    const auto& own = registry.Get(typeid(Record)).OwnFields->Members();
    EXPECT_TRUE(own[0]->Has(Engine::Reflection::ReadOnly));
    EXPECT_EQ(own[0]->GetAttribute<HintAttribute>()->Text, "shown");
    // For a shared_ptr member the type behind the pointer is reported, wrapped in an optional.
    EXPECT_EQ(own[2]->PointeeType(), std::optional<Engine::Reflection::TypeId>(typeid(Counter)));
    EXPECT_TRUE(own[4]->Has(Engine::Reflection::NeverWritten));
    EXPECT_EQ(own[1]->Kind(), Engine::Reflection::MemberKind::Property);
    EXPECT_FALSE(own[1]->CanSet());
    EXPECT_EQ(registry.Get(typeid(Other)).OwnFields->Members().size(), 5u);
}

TEST_F(FieldListTest, MembersReadAndWriteThroughTheirAccessors) {
    Record record;
    record.Score = 21;
    const auto members = registry.Members(typeid(Record));
    // The arrow reaches the member's description, while Get and Set on the handle take the object.
    // A Record pointer works for members declared in RecordBase too.
    for (const auto& member : members) {
        if (member->Name() == "Total") {
            // Score was set to 21 directly, and the getter doubles it when it is read.
            EXPECT_EQ(std::any_cast<int>(member.Get(&record)), 42);
        }
        if (member->Name() == "Level") member.Set(&record, std::any(7));
        if (member->Name() == "Version") {
            // The value must hold the member's own type: a double is refused for an int instead of
            // being converted.
            EXPECT_THROW(member.Set(&record, std::any(1.0)), Engine::InvalidCastException);
        }
    }
    EXPECT_EQ(record.Level(), 7);
}

TEST_F(FieldListTest, CopyToMatchesByNameAndTypeAndIsShallow) {
    Record from;
    from.Name = "saved";
    from.Score = 9;
    from.Coins = std::make_shared<Counter>(Counter{5});
    from.SetSecret(3);
    from.Version = 4;
    from.SetLevel(12);
    Other to;
    // Name, Coins, secret_ and Version exist on both sides with equal types and are copied. Score
    // differs in type, and Total, Level and level_ have no partner in Other, so they are skipped
    // without an error.
    registry.CopyTo(from, to);
    EXPECT_EQ(to.Name, "saved");
    EXPECT_EQ(to.Score, 0.5);         // an int does not go into a double
    EXPECT_EQ(to.Coins, from.Coins);  // shared, not duplicated
    EXPECT_EQ(to.secret_, 3);         // private fields too
    EXPECT_EQ(to.Version, 4);         // inherited fields too

    Record back;
    back.Score = 1;
    registry.CopyTo(to, back);
    // Name is marked ReadOnly in Record and is still written, so that mark does not keep CopyTo
    // out.
    EXPECT_EQ(back.Name, "saved");
    EXPECT_EQ(back.Score, 1);  // unmatched members keep their values
    EXPECT_EQ(back.Level(), 0);
}

// Records holding observable values, as settings records do.
struct Volumes {
    std::shared_ptr<Engine::Rx::ReactiveProperty<float>> Sound = Engine::Rx::MakeReactiveProperty(1.0f);
    std::shared_ptr<Engine::Rx::ReactiveProperty<float>> Music = Engine::Rx::MakeReactiveProperty(1.0f);
    std::shared_ptr<Counter> Coins;
    TAPPEL_FIELDS(Volumes, TAPPEL_FIELD(Sound), TAPPEL_FIELD(Music), TAPPEL_FIELD(Coins))
};

TEST_F(FieldListTest, CopyToCanKeepTheTargetsObservablesAndTellTheirSubscribers) {
    ModuleBuilder module(registry, "Settings");
    module.Class<Volumes>("Volumes");
    Volumes loaded;
    loaded.Sound->SetValue(0.25f);
    loaded.Coins = std::make_shared<Counter>(Counter{3});

    // KeepsOwn is the expected outcome for the mode: whether the target still holds its original
    // observable after the copy.
    struct Case {
        TypeRegistry::ObservableCopy Mode;
        bool KeepsOwn;
    };
    for (const Case c : {Case{TypeRegistry::ObservableCopy::Share, false},
                         Case{TypeRegistry::ObservableCopy::KeepTargets, true}}) {
        Volumes live;
        // Keeps the original observable alive and comparable even when the copy replaces the
        // pointer in live.
        const auto sound = live.Sound;
        live.Music = nullptr;  // absent on the target: taken from the source either way
        std::vector<float> heard;
        // Subscribing delivers the current value at once, so heard already contains 1.0 before the
        // copy.
        auto subscription = sound->Subscribe([&](float value) { heard.push_back(value); });
        registry.CopyTo(loaded, live, c.Mode);

        EXPECT_EQ(live.Sound == sound, c.KeepsOwn);
        EXPECT_EQ(live.Sound->Value(), 0.25f);
        // When the target keeps its observable, the copy sets 0.25 on it and the subscriber hears
        // 1.0, then 0.25. When it is shared, live points to the loaded observable, and the
        // subscriber of the old one hears nothing further.
        EXPECT_EQ(heard, c.KeepsOwn ? std::vector<float>({1.0f, 0.25f}) : std::vector<float>({1.0f}));
        EXPECT_EQ(live.Music, loaded.Music);
        EXPECT_EQ(live.Coins, loaded.Coins);  // other shared objects stay shared
        if (c.KeepsOwn) {
            // Only the value was carried over, so a later change in live reaches its own
            // subscriber and leaves loaded at 0.25.
            live.Sound->SetValue(0.5f);
            EXPECT_EQ(heard.back(), 0.5f);
            EXPECT_EQ(loaded.Sound->Value(), 0.25f);
        }
    }
}

// ---- Invocation table ----

enum class Mode { Off = 0, On = 2 };

// Has one method for each argument form tried below: none, int, string and enum. Their effects are
// stored in fields so that a call can be checked.
struct CounterView {
    int Refreshes = 0;
    int Amount = 0;
    std::string Label;
    Mode CurrentMode = Mode::Off;
    void Refresh() { ++Refreshes; }
    void SetAmount(int amount) { Amount = amount; }
    void SetLabel(const std::string& label) { Label = label; }
    void SetMode(Mode mode) { CurrentMode = mode; }
};

TEST(InvocationRegistry, CallsOnlyWhatTheTableHolds) {
    TypeRegistry registry;
    ModuleBuilder module(registry, "Game");
    // The table is keyed by the registered names, so this class is found as Game.UI.Counter and
    // not under its C++ name.
    module.Class<CounterView>("Counter", "Game.UI")
        .Invocable("Refresh", &CounterView::Refresh)
        .Invocable("SetAmount", &CounterView::SetAmount)
        .Invocable("SetLabel", &CounterView::SetLabel)
        .Invocable("SetMode", &CounterView::SetMode);
    const auto& table = registry.Invocations();

    CounterView view;
    // The last argument says whether the caller has an argument to pass. It is part of the match:
    // asked for with true, Refresh is not found, since it takes none.
    const auto* refresh = table.Find("Game.UI.Counter", "Refresh", false);
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->Class, Engine::Reflection::TypeId(typeid(CounterView)));
    refresh->Call(&view, {});
    EXPECT_EQ(view.Refreshes, 1);
    EXPECT_EQ(table.Find("Game.UI.Counter", "Refresh", true), nullptr);
    EXPECT_EQ(table.Find("Game.UI.Counter", "Destroy", false), nullptr);

    const auto* amount = table.Find("Game.UI.Counter", "SetAmount", true);
    EXPECT_EQ(amount->Argument, Engine::Reflection::ArgumentKind::Int);
    amount->Call(&view, std::int32_t{5});
    EXPECT_EQ(view.Amount, 5);
    // Text is not parsed into a number. An argument of the wrong kind throws.
    EXPECT_THROW(amount->Call(&view, std::string("5")), Engine::InvalidCastException);

    table.Find("Game.UI.Counter", "SetLabel", true)->Call(&view, std::string("hi"));
    EXPECT_EQ(view.Label, "hi");
    const auto* mode = table.Find("Game.UI.Counter", "SetMode", true);
    EXPECT_EQ(mode->Argument, Engine::Reflection::ArgumentKind::Enum);
    // An enum argument travels as its integer value. On is 2 and not the next number after Off, so
    // a position in the enum could not pass for the value.
    mode->Call(&view, std::int32_t{2});
    EXPECT_EQ(view.CurrentMode, Mode::On);

    EXPECT_THROW(registry.Invocations().Register("Game.UI.Counter", "Refresh", &CounterView::Refresh),
                 Engine::DuplicateKeyException);
}

}  // namespace
}  // namespace TypeRegistryTest
