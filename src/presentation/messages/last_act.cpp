// Who says what in the last chapters: the tower at dawn, the detective's nightmare, the son's takeover.

#include "presentation/messages/message.hpp"

#include "assets/portraits.hpp"

namespace palmora {
namespace {

// clang-format off
constexpr Message messages[] = {
    {rmFansLevel5Outro, 0, sprFaceCop, {{1236, 1237}, {1238, 1239}}},
    {rmFansLevel5Outro, 1, sprMaskTiger, {{1240, 1241}, {1242, 1243}, {1244, dots}}},
    {rmFansLevel5Outro, 2, sprFaceCop, {{1246, 1247}, {dots}, {1250, 1251}}},
    {rmFansLevel5Outro, 3, sprFaceCop, {{1252}}},
    {rmFansLevel5Outro, 4, sprFaceSwatBoss, {{1254, 1255}}},
    {rmFansLevel5Outro, 5, sprFaceCop, {{1256, 1257}}},
    {rmFansLevel5Outro, 6, sprFaceSwatBoss, {{1258}}},
    {rmFansLevel5Outro, 7, sprFaceCop, {{1260}}},
    {rmFansLevel5Outro, 8, sprFaceSwat, {{1262, 1263}}},
    {rmFansLevel5Outro, 9, sprFaceCop, {{1264, 1265}}},
    {rmFansLevel5Outro, 10, sprFaceSwatBoss, {{dots}}},
    {rmFansLevel5Outro, 11, sprFaceCop, {{1268, 1269}}},
    {rmFansLevel5Outro, 12, sprFaceSwatBoss, {{dots}}},

    {rmCopApartment3Floor2Part3, 0, sprFaceCop, {{2566, 2053}}},
    {rmCopApartment3Floor2Part3, 1, sprFaceCopPhone, {{2568, 2569}}},
    {rmCopApartment3Floor2Part3, 2, sprFaceCop, {{2570, 2571}}},
    {rmCopApartment3Floor2Part3, 3, sprFaceCopPhone, {{2572}}},

    {rmCopApartment3Floor2Part2, 0, sprFaceCopPanic, {{2488, dots}}},

    {rmCrimeScene3Floor2, 0, sprFaceCop, {{2452}}},
    {rmCrimeScene3Floor2, 1, sprFaceCSI, {{2454, 2455}, {2456, 2457}, {2458, 2459}, {dots}, {2462, 2463}}},
    {rmCrimeScene3Floor2, 2, sprFaceCop, {{2464, 2465}, {2466}, {2468, 2469}}},
    {rmCrimeScene3Floor2, 3, sprFaceCSI, {{2470, 2471}, {2472, 2473}, {2474, 2475}}},
    {rmCrimeScene3Floor2, 4, sprFaceCop, {{2476, 2477}, {2478}}},
    {rmCrimeScene3Floor2, 5, sprFaceCSI, {{2480}}},
    {rmCrimeScene3Floor2, 6, sprFaceCop, {{2482, 2483}, {2484, 2485}}},
    {rmCrimeScene3Floor2, 7, sprFaceCSI, {{2486}}},

    {rmNightmareFloor6, 0, sprFacePolice, {{2558, 2559}}},
    {rmNightmareFloor6, 1, sprFaceCop, {{2560, 2561}}},
    {rmNightmareFloor6, 2, sprFacePolice, {{2562, 2563}}},
    {rmNightmareFloor6, 3, sprFaceCop, {{2564}}},

    {rmNightmarePoliceOffice, 0, sprFacePoliceChief, {{2518}, {2520, 2521}, {2522, 2523}, {2524, 2525},
        {2526, 2527}, {2528, 2529}}},
    {rmNightmarePoliceOffice, 1, sprFaceCop, {{2530, 2531}, {2532}}},
    {rmNightmarePoliceOffice, 2, sprFacePoliceChief, {{2534, 2535}, {2536, 2537}, {2538, 2539}, {2540}, {2542, 2543}}},
    {rmNightmarePoliceOffice, 3, sprFaceCop, {{2544, dots}, {2546, 1860}, {2548, 2549}}},
    {rmNightmarePoliceOffice, 4, sprFacePoliceChief, {{2550, dots}, {2552, 2553}}},
    {rmNightmarePoliceOffice, 5, sprFaceCop, {{2554, dots}, {2556}}},

    {rmNightmareFloor2MovieSet, 0, sprFaceGolfCart, {{2514, 2515}, {2516, 2517}}},

    {rmNightmareFloor2, 0, sprFaceVentriloquist, {{2490}}},
    {rmNightmareFloor2, 1, sprFaceCop, {{2492, 2493}}},
    {rmNightmareFloor2, 2, sprFaceVentriloquist, {{2494, dots}, {2496, 2497}, {2498, 2499}}},
    {rmNightmareFloor2, 3, sprFaceCop, {{2500, 230}}},
    {rmNightmareFloor2, 4, sprFaceVentriloquist, {{2502, dots}, {2504, 2505}, {2506, dots}, {2508}}},
    {rmNightmareFloor2, 5, sprFaceCop, {{2510}}},
    {rmNightmareFloor2, 6, sprFaceVentriloquist, {{2512, 2513}}},

    {rmLSDIntro, 0, sprFaceSon, {{1106, 1107}, {dots, 1109}, {dots, 1111}}},
    {rmLSDIntro, 1, sprFaceRussianParty, {{2640, dots}, {2642}, {2644, 2645}}},

    {rmSubwayUpstairs2, 0, sprFaceGangLeader, {{1330, dots}, {1332, 1333}}},

    {rmSonMansionFloor4, 0, sprFaceColombianBoss, {{2606, 2607}, {2608}}},
    {rmSonMansionFloor4, 1, sprFaceSonAngry, {{2610, 2611}}},
    {rmSonMansionFloor4, 2, sprFaceColombianBoss, {{2612, 2613}, {2614}}},
    {rmSonMansionFloor4, 3, sprFaceSonAngry, {{2616, 2617}}},
    {rmSonMansionFloor4, 4, sprFaceColombianBoss, {{dots}}},
    {rmSonMansionFloor4, 5, sprFaceSonAngry, {{2620, 2621}, {2622, dots}}},
    {rmSonMansionFloor4, 6, sprFaceColombianBoss, {{2624}}},
    {rmSonMansionFloor4, 7, sprFaceSonAngry, {{2626}}},
    {rmSonMansionFloor4, 8, sprFaceSonAngry, {{2628}}},
    {rmSonMansionFloor4, 9, sprFaceSonAngry, {{2630}, {2632}}},

    {rmSonHideoutPart2, 0, sprFaceSon, {{2348, 2349}, {dots}, {2352, 2353}}},
    {rmSonHideoutPart2, 1, sprFaceHenchman, {{2354, dots}}},
    {rmSonHideoutPart2, 2, sprFaceSon, {{2356, 2357}}},
    {rmSonHideoutPart2, 3, sprFaceHenchman, {{2358, 2359}}},
    {rmSonHideoutPart2, 4, sprFaceSon, {{2360, 2361}}},
    {rmSonHideoutPart2, 5, sprFaceHenchman, {{2358, 2359}}},
    {rmSonHideoutPart2, 6, sprFaceSon, {{2364, 2365}}},
    {rmSonHideoutPart2, 7, sprFaceSon, {{dots}}},
    {rmSonHideoutPart2, 8, sprFaceSon, {{2368, 2369}}},
    {rmSonHideoutPart2, 9, sprFaceSon, {{2370, 2371}, {2372, 2373}, {2374, 2375}, {dots}, {2378, 2379}}},
    {rmSonHideoutPart2, 10, sprFaceHenchman, {{2008, 2381}}},
    {rmSonHideoutPart2, 11, sprFaceSon, {{2382}}},
    {rmSonHideoutPart2, 12, sprFaceSon, {{2384, 2385}, {2386, 2387}}},
};
// clang-format on

} // namespace

// Gives a read-only view of the constant array above, which lives as long as the program, so the
// span stays valid however long a caller keeps it. The array sits in an unnamed namespace, which
// is why the table of the first act can bear the same name without a clash; this function is the
// way in for code outside the file.
std::span<const Message> messageTable0() {
    // The span takes its length from the array's type, so a new entry needs no count changed
    // anywhere here. Entries are found by room and number and not by index: number 1 of
    // rmNightmareFloor6 stands far down the table.
    return messages;
}

// Looks up a message and hands it over, with no sounds or other effects tied to a number, unlike
// scrGetMessage3. A number means something only together with a room, as each room in the table
// counts from 0. In rmSonHideoutPart2, for instance, 3 and 5 hold the same portrait and the same
// pair; they are still two entries, because the conversation passes through that reply twice, with
// the entry numbered 4 between them.
void scrGetMessage0(objConversation& conversation, int number) {
    // The pointer is tested because a lookup may find nothing. In that case tell is not called,
    // and the conversation keeps the state it had before; the caller gets no sign of it, as the
    // function returns nothing. When an entry is found, it is passed by reference straight from
    // the constant table, so no ownership changes hands.
    if (const Message* message = findMessage(messages, number))
        conversation.tell(*message);
}

} // namespace palmora
