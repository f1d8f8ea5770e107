/*
 * Checks that kinds keep their line numbers in the baked list, both in a small made-up project and
 * for the markers of the real one.
 */
#include "project.hpp"

#include "bake/order.hpp"

#include <algorithm>

namespace palmora::bake {
namespace {

class OrderTest : public ProjectTest {
protected:
    std::vector<std::string> baked(const char* list) {
        Context context = open();
        bakeOrder(context, {});
        context.output.commit(root);
        return readLines(root / "data" / list);
    }
};

TEST_F(OrderTest, NumbersNeverMoveOnceListed) {
    write("content/order/kinds.txt", "1 objGone\n5 objFixed");
    write("src/catalog/kinds.def", "KIND(objFixed)\nKIND(objM)\nKIND(objZ)\n");
    Context context = open();
    updateOrder(context, {});
    write("src/catalog/kinds.def", "KIND(objA)\nKIND(objFixed)\nKIND(objZ)\n");
    EXPECT_EQ(baked("asset_order0.txt"), (std::vector<std::string>{"objM", "objGone", "objZ", "objA", "", "objFixed"}));
}

TEST_F(OrderTest, TheEditorsMarkersStandOnTheLinesThatTheLevelReaderRemaps) {
    borrow("content/order/kinds.txt");
    borrow("src/catalog/kinds.def");
    const std::vector<std::string> kinds = baked("asset_order0.txt");
    EXPECT_EQ(std::ranges::find(kinds, "objEditorPlayer") - kinds.begin(), 2104);
    EXPECT_EQ(std::ranges::find(kinds, "objEditorCar") - kinds.begin(), 2345);
    // These lines must hold kinds that the catalog still declares, not just reserved names.
    for (const int line : {763, 764})
        EXPECT_NE(readFile(root / "src/catalog/kinds.def").find("(" + kinds.at(line) + ")"), std::string::npos);
}

} // namespace
} // namespace palmora::bake
