// Who says what in the first act, and in the scenes that open the later ones.

#include "presentation/messages/message.hpp"

#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"

namespace palmora {
namespace {

// clang-format off
constexpr Message messages[] = {
    {rmTutorialFloor2MovieSet, 0, sprFaceDirector, {{20, dots}, {22, 23}, {24, 25}, {26, 27}}},
    {rmTutorialFloor2MovieSet, 1, sprFaceDirector, {{28, dots}, {30, 31}, {32, 33}, {34, 35}, {36, 37}, {38, 39}}},

    {rmFansHeadQuarters, 0, sprMaskTiger, {{40, 41}}},
    {rmFansHeadQuarters, 1, sprMaskSwan2, {{42}}},
    {rmFansHeadQuarters, 2, sprMaskZebra, {{dots}}},
    {rmFansHeadQuarters, 3, sprMaskBear, {{46, 47}}},
    {rmFansHeadQuarters, 4, sprMaskTiger, {{48, 49}}},
    {rmFansHeadQuarters, 5, sprMaskSwan2, {{50}}},
    {rmFansHeadQuarters, 6, sprMaskBear, {{52}}},
    {rmFansHeadQuarters, 7, sprMaskZebra, {{54, dots}}},
    {rmFansHeadQuarters, 8, sprMaskBear, {{dots}}},
    {rmFansHeadQuarters, 9, sprMaskSwan2, {{58}}},

    {rmFansLevel2Floor1, 0, sprHenchmanFace1, {{806, 807}, {808, 809}, {810, 811}, {812, 813}, {814, 815},
        {816, 817}, {818, 819}}},
    {rmFansLevel2Floor1, 1, sprHenchmanFace2, {{820, 821}, {822, 823}, {824, 825}, {826, 827}}},
    {rmFansLevel2Floor1, 2, sprFaceCellPhone, {{830, 831}, {832, 833}}},

    {rmTalkShow, 0, sprFaceHost, {{174, 175}, {176, 177}, {178, 179}, {180}, {182}}},
    {rmTalkShow, 1, sprFacePig, {{184}}},
    {rmTalkShow, 2, sprFaceHost, {{186, 187}, {188, 189}, {dots}, {192}}},
    {rmTalkShow, 3, sprFacePig, {{194}, {196}}},
    {rmTalkShow, 4, sprFaceHost, {{198, 199}}},
    {rmTalkShow, 5, sprFacePig, {{200}, {202, 203}, {204, 205}, {206, dots}, {208, 209}, {210, dots}}},
    {rmTalkShow, 6, sprFaceHost, {{212}}},
    {rmTalkShow, 7, sprFacePig, {{214}}, sprFacePigAngry},
    {rmTalkShow, 8, sprFaceHostAnxious, {{216}}},
    {rmTalkShow, 9, sprFacePig, {{218}}, sprFacePigAngry},
    {rmTalkShow, 10, sprFaceHostTwitch, {{220}}},
    {rmTalkShow, 11, sprFacePig, {{222, 223}}, sprFacePigAngry},
    {rmTalkShow, 12, sprFaceHostAnxious, {{224}}, sprFaceHostTwitch},
    {rmTalkShow, 13, sprFacePig, {{226}}, sprFacePigAngry},
    {rmTalkShow, 14, sprFaceDudavov, {{228, 229}}},
    {rmTalkShow, 15, sprFacePigButcher, {{230}}},
    {rmTalkShow, 16, sprFaceDudavov, {{232, 233}, {234, 235}}},
    {rmTalkShow, 17, sprFacePigButcher, {{dots}}},
    {rmTalkShow, 18, sprFaceDudavov, {{238, 239}}},
    {rmTalkShow, 19, sprFacePigButcher, {{dots}}},
    {rmTalkShow, 20, sprFaceDudavov, {{242, 243}, {244, dots}, {246, 247}}},
    {rmTalkShow, 21, sprFacePigButcher, {{248}}},
    {rmTalkShow, 22, sprFaceDudavov, {{250, 251}}},
    {rmTalkShow, 23, sprFacePigButcher, {{252, dots}}},
    {rmTalkShow, 24, sprFaceDudavov, {{254, 255}}},

    {rmCamp1, 0, sprFaceGeneral, {{866, dots}, {868, 869}, {870, 871}, {872, 873}, {874, 875}, {876, 877}, {878}}},

    {rmJunglePlace3, 0, sprFaceZazed, {{880, 881}, {882, dots}}},
    {rmJunglePlace3, 1, sprFaceWalkieTalkie, {{884, 885}, {886, 887}, {888, 889}}},

    {rmHotelUpstairs, 0, sprFaceZazed, {{1548, 1549}, {1550, dots}}},
    {rmHotelUpstairs, 1, sprFaceWalkieTalkie, {{1552, 1553}}},
    {rmHotelUpstairs, 2, sprFaceZazed, {{1554, 1555}}},

    {rmEndCamp1, 0, sprFaceFatSquad, {{890, dots}, {892, 893}, {894, 895}, {896, 897}, {898, 899}, {900, 901},
        {326, dots}}},
    {rmEndCamp1, 1, sprFaceBlackSquad, {{904}, {906, 907}, {908, 909}, {910, 911}}},

    {rmMallFloor1, 0, sprFacePolice, {{2928, 2929}}},
    {rmMallFloor1, 1, sprFaceCop, {{2560, 2561}}},
    {rmMallFloor1, 2, sprFacePolice, {{2932, 2933}, {2934, 2935}}},
    {rmMallFloor1, 3, sprFaceCop, {{2936, 2937}, {2938, dots}}},

    {rmDiner, 0, sprFaceWaitress, {{68, 69}}},
    {rmDiner, 1, sprFaceCop, {{70, 71}, {72, 73}}},
    {rmDiner, 2, sprFaceWaitress, {{74}}},
    {rmDiner, 3, sprFaceCop, {{76}}},

    {rmPizzaPlace, 0, sprFacePizzaDude, {{60, 61}, {62, 63}, {64, 65}, {66}}},

    {rmCobraApartment1, 0, sprFaceCobraPhone, {{122, 123}, {124, 125}}},
    {rmCobraApartment1, 1, sprFaceCobra, {{126, 127}}},
    {rmCobraApartment1, 2, sprFaceCobraPhone, {{128, 129}}},
    {rmCobraApartment1, 3, sprFaceCobra, {{130, dots}}},
    {rmCobraApartment1, 4, sprFaceCobraPhone, {{132, 133}, {134, dots}}},
    {rmCobraApartment1, 5, sprFaceCobra, {{136, 137}, {138, dots}}},
    {rmCobraApartment1, 6, sprFaceForms, {{140, 141}, {142, 143}, {144, 145}, {146}}},

    {rmTattoo, 0, sprFaceTattooer, {{148, 149}}},
    {rmTattoo, 1, sprFaceCobra, {{150}}},
    {rmTattoo, 2, sprFaceTattooer, {{152, 153}}},
    {rmTattoo, 3, sprFaceCobra, {{154, 155}}},
    {rmTattoo, 4, sprFaceTattooer, {{156, 157}, {158, 159}}},
    {rmTattoo, 5, sprFaceCobra, {{160, 161}, {162, 163}, {164}}},
    {rmTattoo, 6, sprFaceTattooer, {{166, 167}}},
    {rmTattoo, 7, sprFaceCobra, {{168, 169}, {170, 171}}},
    {rmTattoo, 8, sprFaceTattooer, {{172}}},

    {rmPigApartment2, 0, sprFaceScript, {{268, 269}, {270, 271}, {272, 273}, {274, 275}}},
    {rmPigApartment2, 1, sprFacePigPhone, {{276, 277}, {278, 279}, {280, dots}, {134, dots}}},
    {rmPigApartment2, 2, sprFacePoliceScared, {{256}}},
    {rmPigApartment2, 3, sprFacePigMask, {{258}}},
    {rmPigApartment2, 4, sprFacePoliceScared, {{260, 261}, {262, dots}, {264, 265}}},
    {rmPigApartment2, 5, sprFacePigMask, {{dots}}},

    {rmPoliceStationFloor1, 0, sprFacePoliceInterrogation, {{284, 285}, {286, 287}, {288, 289}, {290, dots}}},
    {rmPoliceStationFloor1, 1, sprFacePigSilent, {{dots}}},
    {rmPoliceStationFloor1, 2, sprFacePoliceInterrogation, {{294, 295}, {296, 297}, {298, 299}, {300, 301},
        {302, dots}, {304, 305}}},
    {rmPoliceStationFloor1, 3, sprFacePigPsycho, {{306, dots}, {308, dots}, {310, dots}}},
    {rmPoliceStationFloor1, 4, sprFacePoliceInterrogation, {{312, 313}, {314, 315}, {316, 317}, {318, 319},
        {320, 321}}},
    {rmPoliceStationFloor1, 5, sprFacePigPsycho, {{308, dots}, {324, dots}}},
    {rmPoliceStationFloor1, 6, sprFacePoliceInterrogation, {{326, dots}, {328, 329}}},
    {rmPoliceStationFloor1, 7, sprFacePigPhone, {{330, dots}, {332, 333}, {134, dots}}},

    {rmPoliceStationFloor2Part2, 0, sprFaceGirlAngry, {{336, 337}}},

    {rmPoliceStationFloor2MovieSet, 0, sprFaceDirector, {{342, 343}}},
    {rmPoliceStationFloor2MovieSet, 1, sprFaceDirector, {{344, 345}, {346, 347}, {348, 349}, {350, 351}}},
    {rmPoliceStationFloor2MovieSet, 2, sprFaceGirl, {{352, 353}, {dots}, {356, dots}}},
    {rmPoliceStationFloor2MovieSet, 3, sprFaceDirector, {{358, 359}, {dots}, {356}}},

    {rmSubway1, 0, sprFaceHobo, {{1296, 1297}}},
    {rmSubway1, 1, sprFaceWriter, {{1298, 1299}}},
    {rmSubway1, 2, sprFaceDudavov, {{1300, 1301}}},
    {rmSubway1, 3, sprFaceWriter, {{1302, dots}}},
    {rmSubway1, 4, sprFaceWriterWife, {{1304, 1305}, {1306, 1307}, {1308, 1309}, {1310, dots}}},
    {rmSubway1, 5, sprFaceWriter, {{1312, 1313}}},
    {rmSubway1, 6, sprFaceWriterWife, {{1314, 1315}}},
    {rmSubway1, 7, sprFaceWriter, {{1316, 1317}, {1318, 1319}, {1320}}},
    {rmSubway1, 8, sprFaceDudavov, {{1322}, {1324, 1325}}},
    {rmSubway1, 9, sprFaceWriter, {{1326, dots}}},
    {rmSubway1, 10, sprFaceHobo, {{1328, 1329}}},
};
// clang-format on

// The two turning points of the talk show.
constexpr int actorConfesses = 5;
// Both constants are message numbers of rmTalkShow in the table above, where 5 and 7 belong to
// sprFacePig, and 7 is the first entry there with a second portrait. They are tied to the table by
// value only: if a talk show entry is inserted or removed before them, they must be changed by
// hand, or the effects below will go with another speaker's message.
constexpr int actorStandsUp = 7;

// Leaves the song playing, only quieter, and lays a looped sound over it. The song is not stopped
// until breakUpInterview, two messages later, so the two functions form one build-up and the
// numbers that trigger them must stay in this order.
void startPounding() {
    // The target is a share of the player's volume and not a fixed level: with global.mvol at 0.8
    // the song sinks to 0.2, and with it at 0 the target is 0 too.
    bgm_FadeVol(global.currentsong, 0.25 * global.mvol, 3500);
    sound_loop(sndPounding);
}

// Cuts from the talk to the outburst in a single call: the song ends, other music and a sound
// start, and the actor gets up. It changes the actors directly, so they have to exist already when
// the message is asked for; with none in the room the loop does nothing and only the sound
// changes.
void breakUpInterview() {
    // Stands first, so that it cannot cut off the music started further down.
    scrStopSong();
    // The gain is set before playback begins, so the music does not start at whatever level was
    // left from an earlier use.
    setGain(musLevelClear, global.mvol);
    playAudio(musLevelClear, {.priority = 0});
    sound_play(sndDirector);
    // Goes through all instances of the kind, so the code needs no handle to a particular actor
    // and holds none afterwards.
    for (Instance& actor : all(kindOf<objPigInterview>)) {
        actor.sprite_index = sprPigInterviewStand;
        // The new sprite has to begin at its first picture. Without this the index reached in the
        // old animation would carry over, and the actor would start partway through standing up.
        // At the speed of 0.2 set next, a picture lasts five steps.
        actor.image_index = 0;
        actor.image_speed = 0.2;
    }
}

} // namespace

// The span points into the constant array of this file and copies nothing. The array lives as long
// as the program, so callers may keep the span, but they cannot change the entries through it. Its
// order is that of the table, room by room, with the numbers of each room rising from 0 without a
// gap.
std::span<const Message> messageTable3() {
    return messages;
}

// Side effects come first and the message second, and neither depends on the other. Asking for
// number 5 in rmTalkShow starts the pounding and then tells the sprFacePig entry that begins with
// 200. The effects belong to the request, not to the showing of the text, so asking again for the
// same number runs them again; ask once for each message.
void scrGetMessage3(objConversation& conversation, int number) {
    // The room has to be tested as well, since numbers restart in each room: rmTattoo and
    // rmSubway1 also have a message 5, and must not set off the pounding.
    if (inRoom(rmTalkShow) && number == actorConfesses)
        startPounding();
    if (inRoom(rmTalkShow) && number == actorStandsUp)
        breakUpInterview();
    // A null answer means there is nothing to tell, and the conversation is then left as it was by
    // this function. The pointer leads into the table above, so there is nothing to free.
    if (const Message* message = findMessage(messages, number))
        conversation.tell(*message);
}

} // namespace palmora
