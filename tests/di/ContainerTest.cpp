/*
 * Checks how the container picks, creates, shares and ends objects. Small types stand in for a
 * program: Shop and Wallet need each other, Street needs a shop, and Numbers asks for integers in
 * six ways. The tests bind them, resolve them and compare identities, values or error texts. Cell
 * serves the pool and factory tests, where copies of a template are injected and then reused or
 * given a container of their own.
 */
#include "tests/support/ContainerTest.h"

#include "di/Factory.h"
#include "di/Pool.h"
#include "engine/reflect/TypeBuilder.h"

namespace Di {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct IWallet : virtual Object {};
struct IShop : virtual Object {};
struct Till : virtual Object {};

struct Wallet final : Till, IWallet {
    // Closes the cycle back to the shop. Being optional, it also lets a wallet be made where no
    // shop is bound.
    static void Describe(TypeBuilder<Wallet>& type) { type.Inject(&Wallet::shop, Optional); }
    Ref<IShop> shop;
};

struct Shop final : IShop {
    explicit Shop(int pageSize = 0)
        : pageSize(pageSize)
    {
    }
    static void Describe(TypeBuilder<Shop>& type) { type.Inject(&Shop::wallet).Inject(&Shop::container); }
    IWallet& GetWallet() const { return *wallet; }

    int pageSize;
    Ref<IWallet> wallet;
    Ref<Container> container;
};

struct Street final : virtual Object {
    static void Describe(TypeBuilder<Street>& type) { type.Inject(&Street::shop); }
    Ref<IShop> shop;
};

struct Numbers final : virtual Object {
    static void Describe(TypeBuilder<Numbers>& type)
    {
        // The unqualified requests search outward from the nearest container, while Parent skips
        // that container and Local stays in it.
        type.Inject(&Numbers::nearest)
            .Inject(&Numbers::named, InjectId{"named"})
            .Inject(&Numbers::outer, InjectSource::Parent)
            .Inject(&Numbers::absent, Optional, InjectSource::Local, InjectId{"named"})
            .Inject(&Numbers::all)
            .Inject(&Numbers::local, InjectSource::Local);
    }
    // The -1 shows whether an optional injection that finds nothing leaves the field as it was.
    int nearest = 0, named = 0, outer = 0, absent = -1;
    std::vector<int> all, local;
};

TEST_F(ContainerTest, ResolvesACycleWithOneObjectForAllItsInterfaces)
{
    GetContainer().Bind<Shop>(20).WithInterfaces();
    GetContainer().Bind<Wallet>().InterfacesOnly();

    const auto shop = Resolve<Shop>();
    EXPECT_EQ(shop->pageSize, 20);
    EXPECT_EQ(shop->wallet, Resolve<IWallet>());
    // The wallet must hold the very shop that was being injected when the wallet was made, not a
    // second one.
    EXPECT_EQ(shop->wallet.As<Wallet>()->shop, shop);
    EXPECT_EQ(shop->container, &GetContainer());
    EXPECT_FALSE(GetContainer().TryResolve<Wallet>());
    EXPECT_FALSE(GetContainer().TryResolve<Till>()) << "a base class is no interface";
}

TEST_F(ContainerTest, ChoosesByConsumerIdAndSource)
{
    GetContainer().BindValue(1);
    GetContainer().BindValue(2).WithId("named");
    Container child(&GetContainer());
    child.BindValue(3);
    child.BindValue(4).OnlyFor<Shop, Numbers>();
    child.BindValue(5).OnlyFor<IWallet>();

    const auto numbers = child.Make<Numbers>();
    // The 4 is bound for Numbers and so beats the unconditional 3. The name is found in the parent
    // as 2, Parent skips the child and gives 1, and the child has no "named" value, so absent
    // stays -1.
    EXPECT_EQ(std::tie(numbers->nearest, numbers->named, numbers->outer, numbers->absent), std::tuple(4, 2, 1, -1));
    // The child's values come first, in binding order, then the parent's. The 5 is meant for
    // another consumer, and the 2 has an id that was not asked for.
    EXPECT_EQ(numbers->all, (std::vector{3, 4, 1}));
    EXPECT_EQ(numbers->local, (std::vector{3, 4}));
    EXPECT_EQ(child.Resolve<int>(), 3);
    // Wallet implements IWallet, so a condition on the interface also matches the class. Without a
    // consumer, as above, conditional bindings are passed over.
    EXPECT_EQ(child.Resolve<int>({.consumer = &TypeOf<Wallet>()}), 5);
}

TEST_F(ContainerTest, FaultsNameTheTypeTheConsumerAndTheChain)
{
    const std::pair<void (*)(Container&), const char*> cases[] = {
        {[](Container&) {}, "Nothing is bound as Di.IWallet, which Di.Shop needs"},
        {[](Container& each) { each.BindInstance(Ref<IWallet>()); }, "An unset or destroyed object"},
        {[](Container& each) { each.Bind<IWallet>().FromGetter<IWallet>(std::identity()); }, "A cycle"},
        {[](Container& each) {
             each.Bind<Wallet>().WithInterfaces();
             each.Bind<Wallet>().As<IWallet>();
         },
         "Both Wallet and Wallet are bound as Di.IWallet"},
    };
    for (const auto& [bind, text] : cases) {
        Container container;
        container.Bind<Shop>().WithInterfaces();
        bind(container);
        for (int attempt = 0; attempt < 2; ++attempt) { // The second must not find a half-injected shop.
            // Starting at Street puts one more link in the chain, so the message must name the
            // path and not just the type that failed.
            EXPECT_THAT([&] { container.Make<Street>(); },
                        ThrowsMessage<BindingError>(AllOf(HasSubstr(text), HasSubstr("injecting Street -> Shop"))));
        }
    }
}

TEST_F(ContainerTest, GettersAreReadEachTimeAndCopiedBindingsAreMadeInEachContainer)
{
    GetContainer().Bind<Shop>(7).CopiedIntoSubContainers();
    // Transient gives each shop a wallet of its own, and the condition leaves other requests for
    // IWallet to the getter below.
    GetContainer().Bind<Wallet>().As<IWallet>().OnlyFor<Shop>().Transient();
    GetContainer().Bind<IWallet>().FromGetter(&Shop::GetWallet);
    GetContainer().Bind<int>().FromGetter(&Shop::pageSize);

    EXPECT_EQ(Resolve<IWallet>(), Resolve<Shop>()->wallet);
    EXPECT_EQ(Resolve<int>(), 7);
    Resolve<Shop>()->pageSize = 8;
    EXPECT_EQ(Resolve<int>(), 8);

    Container child(&GetContainer());
    Container grandchild(&child);
    const auto inner = grandchild.Resolve<Shop>();
    // The copy is built anew from the bound argument 7, so the 8 written to the outer shop does
    // not reach it.
    EXPECT_EQ(inner->pageSize, 7);
    EXPECT_NE(inner, child.Resolve<Shop>());
    EXPECT_NE(inner->wallet, Resolve<Shop>()->wallet);

    // Disposing the child also ends the shop held by the grandchild, while the outer container's
    // shop lives on.
    child.Dispose();
    EXPECT_FALSE(inner);
    EXPECT_TRUE(Resolve<Shop>());
}

struct Cell final : Component {
    struct Pool final : Di::Pool<Cell, int> {
        void Reinitialize(Cell& cell, int number) override { cell.number = number; }
        void OnDespawned(Cell& cell) override { cell.number = 0; }
    };
    struct Factory : IFactory<Ref<Cell>(int)> {};

    static void Describe(TypeBuilder<Cell>& type)
    {
        // Both are optional because the pool test binds no number and the factory test binds no
        // pool.
        type.Inject(&Cell::pool, Optional).Inject(&Cell::number, Optional);
    }
    Ref<Pool> pool;
    int number = 0;
};

TEST_F(ContainerTest, APoolReusesInjectedCopies)
{
    const auto parent = SceneObject::Create("Cells");
    // The 2 is the number of copies made in advance: the parent has two children before the first
    // spawn.
    BindPool<Cell::Pool>(GetContainer(),
                         {SceneObject::CreateTemplate("Cell")->AddComponent<Cell>(), parent->GetTransform(), 2});
    StartContainer();
    const auto pool = Resolve<Cell::Pool>();
    EXPECT_EQ(parent->GetTransform().ChildCount(), 2);

    const auto cell = pool->Spawn(5);
    EXPECT_TRUE(cell->IsActiveAndEnabled());
    EXPECT_EQ(cell->number, 5);
    cell->pool->Despawn(cell);
    EXPECT_FALSE(cell->IsActiveAndEnabled());
    EXPECT_EQ(cell->number, 0);
    // A cell already at rest is refused, since listing it twice could hand it to two users.
    EXPECT_THROW(pool->Despawn(cell), ArgumentError);
    EXPECT_EQ(pool->Spawn(6), cell);

    pool->Despawn(cell);
    DestroyImmediate(cell->GetSceneObject());
    // The cell destroyed at rest must be skipped. One live copy remains, so two spawns use it and
    // make one more, which brings the parent back to two children.
    EXPECT_NE(pool->Spawn(7), pool->Spawn(8));
    EXPECT_EQ(parent->GetTransform().ChildCount(), 2);
}

TEST_F(ContainerTest, AFactoryGivesEachCopyASubContainerThatEndsWithIt)
{
    const auto original = SceneObject::CreateTemplate("Cell")->AddComponent<Cell>();
    BindFactory<Cell::Factory>(GetContainer(), [original](Container& container, int number) {
        // The callback captures the number by reference, so it is valid only while this call runs.
        // Binding it in the sub-container is what fills the cell's number.
        return container.Instantiate(original, Placement(), Unowned([&](Container& sub) { sub.BindValue(number); }));
    });

    const auto first = Resolve<Cell::Factory>()->Create(1);
    EXPECT_EQ(Resolve<Cell::Factory>()->Create(2)->number, 2);
    // A copy placed under the first cell is injected from that cell's sub-container and so gets 1
    // too.
    EXPECT_EQ(Instantiate(original, first->GetTransform().GetComponent<Transform>())->number, 1);

    const auto sub = Contexts::Of(first->GetSceneObject());
    EXPECT_EQ(sub->Parent(), &GetContainer());
    DestroyImmediate(first->GetSceneObject());
    EXPECT_FALSE(sub);
}

} // namespace
} // namespace Di
