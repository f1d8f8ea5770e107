// Who says what in the second act, and in the later scenes whose speaker depends on the mascot in play.

#include "presentation/messages/message.hpp"

#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "frame/globals.hpp"

namespace palmora {
namespace {

// Stand-ins for portraits that are chosen when the message is asked for.
constexpr Sprite askersMask{"asker's mask"};
constexpr Sprite playersFace{"player's face"};
constexpr Sprite talkMask{"talk mask"};

// clang-format off
constexpr Message messages[] = {
    {rmFansHeadQuarters5, 0, sprMaskBear, {{1074, 1075}, {1076, dots}}},
    {rmFansHeadQuarters5, 1, sprFaceSwan, {{1078}}},
    {rmFansHeadQuarters5, 2, sprFaceSwan, {{1080, 1081}}},
    {rmFansHeadQuarters5, 3, sprMaskTiger, {{1082}}},
    {rmFansHeadQuarters5, 4, sprMaskSwan2, {{1084, 1085}, {1086, 1087}, {1088, 1089}}},
    {rmFansHeadQuarters5, 5, sprMaskZebra, {{1090}}},
    {rmFansHeadQuarters5, 6, sprMaskSwan2, {{1092}}},
    {rmFansHeadQuarters5, 7, sprFaceCellPhone, {{1094, 1095}, {1096, 1097}, {1098, 1099}, {1100, 1101},
        {1102, 1103}, {1104, 1105}, {1106, 1107}, {dots, 1109}, {dots, 1111}, {dots, 1113}}},
    {rmFansHeadQuarters5, 8, sprMaskSwan2, {{1114, 1115}, {1116, 1117}}},
    {rmFansHeadQuarters5, 9, sprMaskBear, {{1118, 1119}}},
    {rmFansHeadQuarters5, 10, sprFaceDudavov, {{dots}}},
    {rmFansHeadQuarters5, 11, sprMaskBear, {{1122, dots}}},
    {rmFansHeadQuarters5, 12, sprFaceDudavov, {{dots}, {1126, 1127}, {1128, 1129}}},
    {rmFansHeadQuarters5, 13, sprMaskBear, {{1130, 1131}}},
    {rmFansHeadQuarters5, 14, sprFaceDudavov, {{1132, 1133}, {1134, dots}}},
    {rmFansHeadQuarters5, 15, sprMaskBear, {{1136, dots}}},
    {rmFansHeadQuarters5, 16, sprFaceDudavov, {{1138, 1139}, {dots}, {1142, dots}, {1144, dots}, {1146, dots}, {dots}}},

    {rmLodgeOffice, 0, sprFace50Manager, {{1716, 1717}, {1718, dots}}},
    {rmLodgeOffice, 1, sprFaceCobra, {{1720, 1721}, {1722, 1723}, {1724, 1725}}},
    {rmLodgeOffice, 2, sprFace50Manager, {{1726, 1727}}},
    {rmLodgeOffice, 3, sprFaceCobra, {{1728, 1729}}},
    {rmLodgeOffice, 4, sprFace50Manager, {{1730, dots}}},

    {rmMethLabFloor1, 0, sprFace50Manager, {{1702, 1703}, {1704, 1705}}},
    {rmMethLabFloor1, 1, sprFaceCobra, {{1706, 1707}, {1708, 1709}, {1710}}},
    {rmMethLabFloor1, 2, sprFace50Manager, {{1712, 1713}}},
    {rmMethLabFloor1, 3, sprFaceCobra, {{1714, 1715}}},

    {rmSewersEntrance, 0, askersMask, {{dots}, {962}}},
    {rmSewersEntrance, 1, playersFace, {{964}}},
    {rmSewersEntrance, 2, askersMask, {{966, dots}}},
    {rmSewersEntrance, 3, playersFace, {{968, 969}}},
    {rmSewersEntrance, 4, askersMask, {{970, 971}}},

    {rmTikiBar, 0, sprFaceWriter, {{834, 835}, {836, 837}}},
    {rmTikiBar, 1, sprFaceZazed, {{838}, {840, 841}}},
    {rmTikiBar, 2, sprFaceWriter, {{842, 843}, {844, 845}}},
    {rmTikiBar, 3, sprFaceWriter, {{846, 847}}},
    {rmTikiBar, 4, sprFaceZazed, {{848, 849}}},
    {rmTikiBar, 5, sprFaceBlackSquad, {{850, 851}}},
    {rmTikiBar, 6, sprFaceZazed, {{852, 853}}},
    {rmTikiBar, 7, sprFaceFatSquad, {{854, 855}, {856, 857}}},
    {rmTikiBar, 8, sprFaceBlackSquad, {{858, 859}, {860, 861}}},
    {rmTikiBar, 9, sprFaceZazed, {{862, 863}, {864, 865}}},

    {rmHipsterBar, 0, sprFaceWriter, {{dots}, {526, dots}}},
    {rmHipsterBar, 1, sprFaceCop, {{528, 529}}},
    {rmHipsterBar, 2, sprFaceWriter, {{530, 531}, {532, 533}, {534, 535}}},
    {rmHipsterBar, 3, sprFaceCop, {{536, 537}}},
    {rmHipsterBar, 4, sprFaceWriter, {{538, 539}, {540, 541}}},
    {rmHipsterBar, 5, sprFaceCop, {{542, 543}, {544, 545}, {546, 547}, {dots}, {550, 551}, {552}}},
    {rmHipsterBar, 6, sprFaceWriter, {{554, 555}}},
    {rmHipsterBar, 7, sprFaceCop, {{556, 557}, {558, 559}}},
    {rmHipsterBar, 8, sprFaceWriter, {{560, 561}, {562, 563}, {dots}, {566, 567}}},
    {rmHipsterBar, 9, sprFaceCop, {{568, 569}}},
    {rmHipsterBar, 10, sprFaceWriter, {{570, dots}}},

    {rmCasinoFloor1, 0, sprFaceVIPGuard, {{452, 453}}},
    {rmCasinoFloor1, 1, sprFaceWriter, {{454, 455}}},
    {rmCasinoFloor1, 2, sprFaceVIPGuard, {{248}, {458, 459}}},
    {rmCasinoFloor1, 3, sprFaceWriter, {{460, 461}, {dots, 463}}},

    {rmCasinoFloor2, 0, sprFaceSaunaGangster, {{dots}, {466}}},
    {rmCasinoFloor2, 1, sprFaceWriter, {{468, dots}, {470, dots}, {472, 473}, {474, 475}}},
    {rmCasinoFloor2, 2, sprFaceSaunaGangster, {{476, 477}}},
    {rmCasinoFloor2, 3, sprFaceWriter, {{478}}},
    {rmCasinoFloor2, 4, sprFaceSaunaGangster, {{480, 481}, {482}}},
    {rmCasinoFloor2, 5, sprFaceWriter, {{484, 485}}},
    {rmCasinoFloor2, 6, sprFaceSaunaGangster, {{486, 487}, {488, 489}, {490, 491}, {491}}},
    {rmCasinoFloor2, 7, sprFaceWriter, {{494, dots}, {496, 497}, {498}}},
    {rmCasinoFloor2, 8, sprFaceSaunaGangster, {{500, dots}, {502, 503}, {504, 505}, {506, 507}}},
    {rmCasinoFloor2, 9, sprFaceWriter, {{508, 509}, {510, dots}}},
    {rmCasinoFloor2, 10, sprFaceSaunaGangster, {{512, 513}, {514, 515}, {516, 517}, {518, 519}, {520, 521},
        {522, 523}}},

    {rmSonHideout1, 0, sprFaceSon, {{660, 661}}},
    {rmSonHideout1, 1, sprFaceHenchman, {{662, dots}}},
    {rmSonHideout1, 2, sprFaceSon, {{664, 665}}},
    {rmSonHideout1, 3, sprFaceHenchman, {{666, dots}, {668, 669}, {670, dots}}},
    {rmSonHideout1, 4, sprFaceSon, {{672, 673}}},
    {rmSonHideout1, 5, sprFaceHenchman, {{674, 675}, {676, 677}}},
    {rmSonHideout1, 6, sprFaceSon, {{678, 679}}},
    {rmSonHideout1, 7, sprFaceHenchman, {{680, 681}, {682, 683}, {684, dots}}},
    {rmSonHideout1, 8, sprFaceSon, {{686, 687}, {688, dots}, {690, 691}}},
    {rmSonHideout1, 9, sprFaceHenchman, {{692}}},
    {rmSonHideout1, 10, sprFaceSon, {{694, 695}, {696, 697}, {698, 699}}},
    {rmSonHideout1, 11, sprFaceHenchman, {{700, dots}}},
    {rmSonHideout1, 12, sprFaceSon, {{702, 703}, {704, 705}, {706, 707}}},

    {rmHenchmanLevel1Floor1, 0, sprFaceAndy, {{708}}},
    {rmHenchmanLevel1Floor1, 1, sprFaceHenchman, {{710, dots}}},
    {rmHenchmanLevel1Floor1, 2, sprFaceAndy, {{712, 230}}},
    {rmHenchmanLevel1Floor1, 3, sprFaceHenchman, {{dots}}},
    {rmHenchmanLevel1Floor1, 4, sprFaceAndy, {{716, dots}}},
    {rmHenchmanLevel1Floor1, 5, sprFaceHenchman, {{718, 719}, {720, 721}, {dots, 723}}},

    {rmHenchmanHomeFloor1B, 0, sprFaceNote, {{800, 801}, {802, 803}, {804, 805}}},

    {rmHenchmanHomeFloor1, 0, sprFaceHenchmanGirlfriend, {{724, 725}, {726, 727}}},
    {rmHenchmanHomeFloor1, 1, sprFaceHenchman, {{728, 729}}},
    {rmHenchmanHomeFloor1, 2, sprFaceHenchmanGirlfriend, {{730}}},
    {rmHenchmanHomeFloor1, 3, sprFaceHenchman, {{732, 733}}},
    {rmHenchmanHomeFloor1, 4, sprFaceHenchmanGirlfriend, {{734, 735}, {736, 737}}},
    {rmHenchmanHomeFloor1, 5, sprFaceHenchman, {{738, 739}, {740, 741}}},
    {rmHenchmanHomeFloor1, 6, sprFaceHenchmanGirlfriend, {{742}}},
    {rmHenchmanHomeFloor1, 7, sprFaceHenchman, {{744, 745}, {746, 747}}},
    {rmHenchmanHomeFloor1, 8, sprFaceHenchmanGirlfriend, {{748, 749}}},

    {rmFansLevel3Floor3, 0, sprFaceSister, {{616, dots}}},
    {rmFansLevel3Floor3, 1, talkMask, {{620, 621}, {622, 623}}},
    {rmFansLevel3Floor3, 2, sprFaceSister, {{624, dots}, {626, dots}}},
    {rmFansLevel3Floor3, 3, talkMask, {{628, 629}, {630, dots}}},
    {rmFansLevel3Floor3, 4, sprFaceSister, {{632, 633}, {634, 635}, {636, 637}}},
    {rmFansLevel3Floor3, 5, talkMask, {{638, 639}}},

    {rmFansHeadQuarters2, 0, sprMaskTiger, {{572, 573}}},
    {rmFansHeadQuarters2, 1, sprMaskSwan2, {{574, 575}, {576, 577}}},
    {rmFansHeadQuarters2, 2, sprMaskBear, {{578, dots}}},
    {rmFansHeadQuarters2, 3, sprMaskSwan2, {{580, 581}, {582, 583}, {584, dots}}},
    {rmFansHeadQuarters2, 4, sprMaskTiger, {{586, 587}}},
    {rmFansHeadQuarters2, 5, sprMaskSwan2, {{588, 589}, {590, dots}, {592, 593}}},
    {rmFansHeadQuarters2, 6, sprMaskTiger, {{594, 595}, {596, 597}}},
    {rmFansHeadQuarters2, 7, sprMaskSwan2, {{598, dots}, {600, 601}}},
    {rmFansHeadQuarters2, 8, sprMaskSwan1, {{602, 603}}},
    {rmFansHeadQuarters2, 9, sprMaskTiger, {{604}, {606, 607}}},

    {rmHighwayNight, 0, sprMaskTiger, {{640, 641}, {642, 643}}},
    {rmHighwayNight, 1, sprMaskSwan2, {{644, 645}, {646, 647}}},
    {rmHighwayNight, 2, sprMaskTiger, {{648, 649}}},
    {rmHighwayNight, 3, sprMaskSwan2, {{650, 651}, {652, 653}}},
    {rmHighwayNight, 4, sprMaskTiger, {{654, 655}}},
    {rmHighwayNight, 5, sprMaskSwan2, {{656, dots}, {658, 659}}},

    {rmHighway, 0, sprFaceRadio, {{750, 751}, {752, 753}, {754, 755}, {756, 757}, {758, 759}, {760, 761},
        {762, 763}, {764, 765}, {766, 767}, {768, 769}, {770, dots}}},
    {rmHighway, 1, sprFaceDudavov, {{772, 773}}},
    {rmHighway, 2, sprFaceHenchman, {{774, 775}}},
    {rmHighway, 3, sprFaceDudavov, {{776, 777}, {778, 779}, {780, 781}}},
    {rmHighway, 4, sprFaceHenchman, {{782, dots}}},
    {rmHighway, 5, sprFaceDudavov, {{784, 785}, {786, 787}, {788, 789}, {790, 791}}},
    {rmHighway, 6, sprFaceHenchman, {{792, 793}}},
    {rmHighway, 7, sprFaceDudavov, {{794, dots}, {796, dots}, {798, 799}}},

    {rmCourt, 0, sprFaceProsecutor, {{364, 365}, {366, 367}, {368}}},
    {rmCourt, 1, sprFaceInspector, {{370}}},
    {rmCourt, 2, sprFaceProsecutor, {{372}}},
    {rmCourt, 3, sprFaceInspector, {{374, 375}}},
    {rmCourt, 4, sprFaceProsecutor, {{376, 377}}},
    {rmCourt, 5, sprFaceInspector, {{378}}},
    {rmCourt, 6, sprFaceProsecutor, {{380, 381}}},
    {rmCourt, 7, sprFaceLawyer, {{382, 383}, {384}, {386, 387}}},
    {rmCourt, 8, sprFaceInspector, {{388, 389}}},
    {rmCourt, 9, sprFaceLawyer, {{390, 391}}},
    {rmCourt, 10, sprFaceInspector, {{392, 393}, {394, 395}}},
    {rmCourt, 11, sprFaceLawyer, {{396, 397}}},
    {rmCourt, 12, sprFaceInspector, {{398, 399}}},
    {rmCourt, 13, sprFaceLawyer, {{400, 401}, {402, 403}, {404, 405}, {406, 407}}},
    {rmCourt, 14, sprFaceInspector, {{408, 409}, {410}}},
    {rmCourt, 15, sprFaceLawyer, {{412, 381}}},
    {rmCourt, 16, sprFaceJudge, {{414, 415}, {416, 417}, {418, 419}}},
    {rmCourt, 17, sprFacePhone, {{420, 421}}},
    {rmCourt, 18, sprFaceWriter, {{422, 423}}},
    {rmCourt, 19, sprFacePhone, {{424}, {134}, {428, 429}}},
    {rmCourt, 20, sprFaceWriter, {{430, 431}}},
    {rmCourt, 21, sprFacePhone, {{432, dots}}},
    {rmCourt, 22, sprFaceWriter, {{434, 435}}},
    {rmCourt, 23, sprFacePhone, {{436, dots}}},
    {rmCourt, 24, sprFaceWriter, {{438, 439}}},
    {rmCourt, 25, sprFacePhone, {{440, 441}, {442}}},
    {rmCourt, 26, sprFaceWriter, {{444, 445}}},
    {rmCourt, 27, sprFacePhone, {{446, 447}, {448, 449}, {450, 451}}},
};
// clang-format on

struct MascotFace {
    // Serves as the key in two lookups: rememberTalkMask asks whether an instance of this kind
    // exists, and scrPlayerGetFace compares it with the kind of the player it found.
    KindId kind;
    Sprite portrait;
};

// The order counts for rememberTalkMask, which takes the first row whose kind exists: with a zebra
// and a bear both present, the zebra's mask is stored. For scrPlayerGetFace the order makes no
// difference, because each kind is listed once. A new row takes effect in both lookups.
constexpr MascotFace mascotFaces[] = {
    {kindOf<objPlayerZebra>, sprMaskZebra},
    {kindOf<objPlayerTiger>, sprMaskTiger},
    {kindOf<objPlayerBear>, sprMaskBear},
    {kindOf<objPlayerSwanChainsaw>, sprMaskSwan1},
};

// Stores the mask of the mascot in the room for choosePortrait to read. If none of the listed
// kinds exists, global.talkmask keeps its earlier value. So once a request has stored
// sprMaskTiger, later turns still show the tiger even if its instance has gone by then.
void rememberTalkMask() {
    for (const MascotFace& mascot : mascotFaces) {
        if (exists(mascot.kind)) {
            global.talkmask = mascot.portrait;
            // Stops at the first match, so that a later row cannot overwrite the mask just stored.
            return;
        }
    }
}

Sprite choosePortrait(Sprite listed, const Instance* asker) {
    // The null test comes first, so sprite_index is read only when there is an asker. The bear is
    // the fallback: an asker with sprTigerWalkUnarmed gives sprMaskTiger, while another sprite or
    // no asker at all gives sprMaskBear.
    if (listed == askersMask)
        return asker && asker->sprite_index == sprTigerWalkUnarmed ? sprMaskTiger : sprMaskBear;
    if (listed == playersFace)
        return scrPlayerGetFace();
    // The stored mask is read only for talkMask, so rememberTalkMask has to run before this point.
    return listed == talkMask ? global.talkmask : listed;
}

} // namespace

// Finds the portrait from the player instance that exists now and stores nothing. An
// objPlayerTiger gives sprMaskTiger. With no player, or one whose kind is not in mascotFaces, the
// answer is sprFaceQuillon, so the caller gets a portrait in each case.
Sprite scrPlayerGetFace() {
    // The search is for objPlayer in general, which has no row in mascotFaces, so the next line
    // has to ask the instance itself for its kind.
    const Instance* player = first(kindOf<objPlayer>);
    // The test on player guards the call to kind(). A missing player and a kind without a row both
    // end as a null mascot, which lets the return line handle them together.
    const MascotFace* mascot = player ? findRow(mascotFaces, &MascotFace::kind, player->kind()) : nullptr;
    return mascot ? mascot->portrait : sprFaceQuillon;
}

std::span<const Message> messageTable2() {
    return messages;
}

// Works like scrGetMessage1 but settles the portrait before the conversation gets the message. For
// number 2 in rmSewersEntrance, the row lists askersMask and the page {966, dots}; if the
// conversation's creator has the sprite sprTigerWalkUnarmed, tell receives the same page with
// sprMaskTiger.
void scrGetMessage2(objConversation& conversation, int number) {
    // Runs before the lookup because choosePortrait reads the stored mask further down. It runs
    // for whatever number is asked in this room, so row 0, which is the sister's, already stores
    // the mask that row 1 will need.
    if (inRoom(rmFansLevel3Floor3))
        rememberTalkMask();
    // Without a row for the current room and number, tell is not called. Number 6 in
    // rmFansLevel3Floor3 is such a case, though the mask has already been refreshed by then.
    if (const Message* listed = findMessage(messages, number)) {
        Message message = *listed;
        // Only the portrait is replaced. The pages stay as listed, and drawnPortrait keeps its
        // empty default, since no row in this table sets it. The creator may be null here, which
        // choosePortrait allows for.
        message.portrait = choosePortrait(message.portrait, conversation.creator.get());
        conversation.tell(message);
    }
}

} // namespace palmora
