// Who says what in the third and fourth acts: the war, the tower, the Lodge, the bank.

#include "presentation/messages/message.hpp"

#include "assets/portraits.hpp"

namespace palmora {
namespace {

// clang-format off
constexpr Message messages[] = {
    {rmLSDGate, 0, sprFaceSon, {{2646, dots}, {2648}}},

    {rmZazedStore, 0, sprFaceZazedStore, {{1942, 1943}, {dots}, {1946, dots}, {1948, 1949}, {dots}, {1952},
        {1954, 1955}, {1956, 1957}, {dots}, {1960, 1961}, {1962, 1963}, {1964, dots}, {1966, 1967}}},

    {rmPowerPlantOutro, 0, sprFaceZazed, {{1916, 1917}, {1918}}},
    {rmPowerPlantOutro, 1, sprFaceWalkieTalkie, {{1920, 1921}}},
    {rmPowerPlantOutro, 2, sprFaceZazed, {{1922}, {dots, 1925}, {1926, 1927}, {1928, 1929}}},
    {rmPowerPlantOutro, 3, sprFaceZazed, {{1930, 1931}}},
    {rmPowerPlantOutro, 4, sprFaceZazed, {{1932, 1933}, {1934, 1935}, {dots}, {1938, 1939}, {1940, 1941}}},

    {rmPowerPlantBuilding3, 0, sprFaceFatSquad, {{1910, 1911}}},
    {rmPowerPlantBuilding3, 1, sprFaceBlackSquad, {{1912, 1913}}},
    {rmPowerPlantBuilding3, 2, sprFaceZazed, {{1914, 1915}}},

    {rmCamp3Day, 0, sprFaceGeneralDown, {{1870, dots}}},
    {rmCamp3Day, 1, sprFaceZazed, {{1872}}},
    {rmCamp3Day, 2, sprFaceGeneralDown, {{1874, dots}}},
    {rmCamp3Day, 3, sprFaceZazed, {{1876}}},
    {rmCamp3Day, 4, sprFaceGeneralDown, {{1878, 1879}}},
    {rmCamp3Day, 5, sprFaceGeneralDown, {{dots}}},
    {rmCamp3Day, 6, sprFaceGeneralDown, {{1882, 1883}}},
    {rmCamp3Day, 7, sprFaceGeneralDown, {{1884, 1885}}},
    {rmCamp3Day, 8, sprFaceGeneralDown, {{1886, 1887}}},
    {rmCamp3Day, 9, sprFaceGeneralDown, {{1888, 1889}}},
    {rmCamp3Day, 10, sprFaceGeneralDown, {{dots}}},
    {rmCamp3Day, 11, sprFaceGeneralDown, {{1894, 1895}}},
    {rmCamp3Day, 12, sprFaceGeneralDown, {{1896, 1897}}},
    {rmCamp3Day, 13, sprFaceGeneralDown, {{1898, 1899}}},
    {rmCamp3Day, 14, sprFaceGeneralDown, {{1900, 1901}}},
    {rmCamp3Day, 15, sprFaceGeneralDown, {{1902, 1903}}},
    {rmCamp3Day, 16, sprFaceZazed, {{1558}}},
    {rmCamp3Day, 17, sprFaceGeneralDown, {{1906, 1907}}},
    {rmCamp3Day, 18, sprFaceGeneralDown, {{dots}}},

    {rmCamp3Night, 0, sprFaceZazed, {{1814, 1815}}},
    {rmCamp3Night, 1, sprFaceBlackSquad, {{1816, 1817}}},
    {rmCamp3Night, 2, sprFaceFatSquad, {{1818}}},
    {rmCamp3Night, 3, sprFaceBlackSquad, {{1820, 1821}, {1822, 1823}, {1824, 1825}, {1826, 1827}}},
    {rmCamp3Night, 4, sprFaceZazed, {{1828, 1829}, {dots}, {1832, 1833}}},
    {rmCamp3Night, 5, sprFaceGeneralPanther, {{1842, dots}, {1844, 1845}, {1846, 1847}, {1848, 1849}, {1850, 1851},
        {1852, 1853}}},
    {rmCamp3Night, 6, sprFaceZazed, {{1858, dots}}},
    {rmCamp3Night, 7, sprFaceGeneralBlood, {{1860}, {1862, 1863}, {1864, 1865}}},
    {rmCamp3Night, 8, sprFaceZazed, {{1866, dots}}},
    {rmCamp3Night, 9, sprFaceBlackSquad, {{1868, 1869}}},

    {rmFansLevel5Floor1, 0, sprMaskZebra, {{1150, 1151}, {1152, dots}}},
    {rmFansLevel5Floor1, 1, sprMaskSwan2, {{1154, 1155}, {1156}}},
    {rmFansLevel5Floor1, 2, sprMaskZebra, {{1158, 1159}, {1160, 1161}}},
    {rmFansLevel5Floor1, 3, sprMaskTiger, {{dots}, {1166, 1167}}},
    {rmFansLevel5Floor1, 4, sprMaskSwan2, {{1166, 1167}, {1168, dots}}},
    {rmFansLevel5Floor1, 5, sprMaskTiger, {{dots}}},
    {rmFansLevel5Floor1, 6, sprMaskSwan2, {{1172, dots}, {dots}, {1176}}},
    {rmFansLevel5Floor1, 7, sprMaskSwan1, {{1178}}},
    {rmFansLevel5Floor1, 8, sprMaskZebra, {{1180, 1181}}},
    {rmFansLevel5Floor1, 9, sprMaskBear, {{1182, dots}, {1184, 1185}, {1186}}},
    {rmFansLevel5Floor1, 10, sprMaskTiger, {{1188, 1189}, {dots}, {1192, 1193}}},
    {rmFansLevel5Floor1, 11, sprMaskBear, {{1194, dots}}},

    {rmFansLevel5Roof, 0, sprMaskSwan2, {{1138, 1139}, {dots}, {1142, dots}, {1144, dots}, {1146, dots}, {dots}}},
    {rmFansLevel5Roof, 1, sprMaskSwan2, {{1220, dots}}},
    {rmFansLevel5Roof, 2, sprMaskSwan1, {{1222}}},
    {rmFansLevel5Roof, 3, sprMaskSwan2, {{1224, 1225}}},
    {rmFansLevel5Roof, 4, sprMaskSwan1, {{1226, dots}}},
    {rmFansLevel5Roof, 5, sprMaskSwan2, {{1228, dots}}},
    {rmFansLevel5Roof, 6, sprMaskSwan1, {{1230, dots}, {dots}}},
    {rmFansLevel5Roof, 7, sprMaskSwan1, {{1234, 1235}}},

    {rmFansLevel5Floor2, 0, sprMaskBear, {{1196, 1197}}},

    {rmFansLevel5Floor3, 0, sprMaskZebra, {{dots}, {1126, 1127}, {1128, 1129}}},

    {rmFansLevel5Floor4, 0, sprMaskTiger, {{1132, 1133}, {1134, dots}}},

    {rmBikerBar, 0, sprFaceWriter, {{1334, 1335}}},
    {rmBikerBar, 1, sprFaceBiker, {{1338}}},
    {rmBikerBar, 2, sprFaceBiker, {{1340}}},
    {rmBikerBar, 3, sprFaceWriter, {{1342, 1343}}},
    {rmBikerBar, 4, sprFaceBiker, {{1344, 1345}}},
    {rmBikerBar, 5, sprFaceBiker, {{1346, 1347}}},
    {rmBikerBar, 6, sprFaceBiker, {{1348, 1349}}},
    {rmBikerBar, 7, sprFaceBiker, {{1350, 1351}}},
    {rmBikerBar, 8, sprFaceWriter, {{1352}}},
    {rmBikerBar, 9, sprFaceBiker, {{1354, 1355}, {1356, 1357}, {1358, 1359}, {1360, 1361}, {1362, 1363}, {1364, 1365}}},
    {rmBikerBar, 10, sprFaceWriter, {{1366}}},
    {rmBikerBar, 11, sprFaceBiker, {{1368, 1369}, {1370, 1371}}},
    {rmBikerBar, 12, sprFaceWriter, {{1378}}},
    {rmBikerBar, 13, sprFaceBiker, {{1380, 1381}, {dots}, {1384, 1385}, {1386, 1387}, {1388, 1389}}},
    {rmBikerBar, 14, sprFaceWriter, {{1390, 1391}}},
    {rmBikerBar, 15, sprFaceBiker, {{1392}, {dots}, {1396, 1397}, {1398}}},
    {rmBikerBar, 16, sprFaceWriter, {{1400, 1401}, {1402, 1403}}},
    {rmBikerBar, 17, sprFaceBiker, {{1404, 1405}, {1406, 1407}, {1408, 1409}, {1410, dots}}},

    {rmBankVault, 0, sprFaceSonRobber, {{dots}, {2406, dots}}},
    {rmBankVault, 1, sprFaceFather, {{dots}, {2412, dots}, {2416}}},
    {rmBankVault, 2, sprFaceSonRobber, {{dots}}},
    {rmBankVault, 3, sprFaceFather, {{dots}, {2424}}},
    {rmBankVault, 4, sprFaceSonRobber, {{1860}, {2078, dots}, {2430, dots}}},
    {rmBankVault, 5, sprFaceFather, {{2432, dots}, {2434, dots}, {2436, 2437}}},
    {rmBankVault, 6, sprFaceDudavov, {{2438, 2439}, {2440, 2441}, {2442, 2443}}},
    {rmBankVault, 7, sprFaceSonRobber, {{2444}}},
    {rmBankVault, 8, sprFaceDudavov, {{2446, dots}, {2448}, {2450}}},

    {rmSonHideout3, 0, sprFaceSon, {{2388}, {2390, 2391}, {2392, 2393}, {2394, 2395}}},

    {rmLodgeCobra, 0, sprFace50ManagerGlad, {{1626, 1627}, {1628, 1629}}},
    {rmLodgeCobra, 1, sprFaceCobra, {{1630, dots}}},
    {rmLodgeCobra, 2, sprFace50ManagerGlad, {{1632, 1633}}},
    {rmLodgeCobra, 3, sprFaceCobra, {{1634, 1635}, {1636, 1637}, {1638, 1639}}},
    {rmLodgeCobra, 4, sprFace50ManagerGlad, {{1640, 1641}, {1642, 1643}}},
    {rmLodgeCobra, 5, sprFaceCobra, {{1644, 1645}}},
    {rmLodgeCobra, 6, sprFace50Manager, {{1646, 1647}}},
    {rmLodgeCobra, 7, sprFaceCobra, {{1648, dots}, {1650, 1651}, {1652, 1653}, {1654, 1655}, {1656, 1657},
        {1658, 1659}}},
    {rmLodgeCobra, 8, sprFace50Manager, {{1660, 1661}}},
    {rmLodgeCobra, 9, sprFaceCobra, {{1662, 1663}, {1664, 1665}, {1666, 1667}, {1668, 1669}, {1670, 1671}}},
    {rmLodgeCobra, 10, sprFace50Manager, {{1672, 1673}, {1674, 1675}, {1676, 1677}}},
    {rmLodgeCobra, 11, sprFaceCobraHappy, {{1683, 1682}, {1684, 1685}, {1686, 1687}}},
    {rmLodgeCobra, 12, sprFace50Manager, {{1688, dots}, {1690, 1691}}},
    {rmLodgeCobra, 13, sprFaceCobraHappy, {{1692, 1693}, {1694, 1695}, {1698, 1699}, {1700, dots}}},

    {rmCobraApartment2, 0, sprFaceCobraPhone, {{1612, 1613}, {1614, 1615}}},
    {rmCobraApartment2, 1, sprFaceCobra, {{1616, 1617}}},
    {rmCobraApartment2, 2, sprFaceCobraPhone, {{1618, 1619}}},
    {rmCobraApartment2, 3, sprFaceCobra, {{1109, dots}, {1624, dots}}},

    {rmSwanApartment, 0, sprFaceSwan, {{972}}},
    {rmSwanApartment, 1, sprFaceCop, {{974, 975}}},
    {rmSwanApartment, 2, sprFaceSwan, {{976, 977}}},
    {rmSwanApartment, 3, sprFaceSwan, {{978}}},
    {rmSwanApartment, 4, sprFaceCop, {{980, 981}}},
    {rmSwanApartment, 5, sprFaceSwan, {{dots}, {984}}},
    {rmSwanApartment, 6, sprFaceCop, {{986, 987}}},
    {rmSwanApartment, 7, sprFaceSwan, {{988, 989}, {990, dots}, {992}}},
    {rmSwanApartment, 8, sprFaceCop, {{994, 995}, {dots}, {998, 999}, {1000}}},
    {rmSwanApartment, 9, sprFaceSwan, {{1002, 1003}}},

    {rmSonHideout2, 0, sprFaceHenchman, {{2306}}},
    {rmSonHideout2, 1, sprFaceSonAngry, {{2308, 2309}}},
    {rmSonHideout2, 2, sprFaceHenchman, {{2310}}},
    {rmSonHideout2, 3, sprFaceSonAngry, {{2312, 2313}}},
    {rmSonHideout2, 4, sprFaceHenchman, {{436}}},
    {rmSonHideout2, 5, sprFaceSonAngry, {{2316, dots}, {2318, 2319}}},
    {rmSonHideout2, 6, sprFaceHenchman, {{2320}}},
    {rmSonHideout2, 7, sprFaceSonAngry, {{2322, 2323}, {dots}, {2326, 2327}}},
    {rmSonHideout2, 8, sprFaceHenchman, {{2328, 2329}, {2330, 2331}}},
    {rmSonHideout2, 9, sprFaceSon, {{2332, 2333}, {2334, 2335}}},
    {rmSonHideout2, 10, sprFaceHenchman, {{2336, dots}}},
    {rmSonHideout2, 11, sprFaceSon, {{2338, 2339}, {2340, 2341}}},
    {rmSonHideout2, 12, sprFaceHenchman, {{2342, dots}, {2344}}},
    {rmSonHideout2, 13, sprFaceSon, {{2346}}},

    {rmFansHeadQuarters3, 0, sprMaskBear, {{912, 913}, {914, dots}}},
    {rmFansHeadQuarters3, 1, sprMaskZebra, {{916, 917}}},
    {rmFansHeadQuarters3, 2, sprMaskTiger, {{918}}},
    {rmFansHeadQuarters3, 3, sprMaskSwan1, {{920, 921}, {922, 923}, {924}}},
    {rmFansHeadQuarters3, 4, sprMaskTiger, {{926, 927}}},
    {rmFansHeadQuarters3, 5, sprMaskBear, {{928, 929}, {930, 931}}},
    {rmFansHeadQuarters3, 6, sprMaskTiger, {{932, 933}}},
    {rmFansHeadQuarters3, 7, sprMaskZebra, {{934, 935}, {936, 937}}},
    {rmFansHeadQuarters3, 8, sprMaskSwan1, {{938, dots}, {940, 941}, {942, 943}}},
    {rmFansHeadQuarters3, 9, sprMaskTiger, {{944, 945}}},
    {rmFansHeadQuarters3, 10, sprMaskSwan1, {{946, 947}, {948}}},
    {rmFansHeadQuarters3, 11, sprMaskBear, {{950, 951}, {952, 953}}},

    {rmHotelAftermath, 0, sprFaceBlackSquad, {{1576, dots}}},
    {rmHotelAftermath, 1, sprFaceZazed, {{1578}}},
    {rmHotelAftermath, 2, sprFaceFatSquad, {{1580, 1581}}},
    {rmHotelAftermath, 3, sprFaceBlackSquad, {{1582, 1583}, {1584}}},
    {rmHotelAftermath, 4, sprFaceZazed, {{1586, dots}, {1588, 1589}, {1590, 1591}}},
    {rmHotelAftermath, 5, sprFaceFatSquad, {{1592, 1593}, {1594, 1595}, {1596, 1597}}},
    {rmHotelAftermath, 6, sprFaceBlackSquad, {{1598, 1599}, {1600, 1601}, {1602}}},
    {rmHotelAftermath, 7, sprFaceZazed, {{1604, 1605}, {dots}, {1608, 1609}, {1610, 1611}}},

    {rmHotelOutside, 0, sprFaceSoldier, {{1556}}},
    {rmHotelOutside, 1, sprFaceZazed, {{1558}}},
    {rmHotelOutside, 2, sprFaceSoldier, {{1560, 1561}, {1562, 1563}, {1564, dots}, {1566, 1567}}},
    {rmHotelOutside, 3, sprFaceZazed, {{1544}}},
    {rmHotelOutside, 4, sprFaceSoldier, {{1570, 1571}, {1572, 1573}}},
    {rmHotelOutside, 5, sprFaceZazed, {{1574}}},

    {rmOceanSide, 0, sprFaceBlackSquad, {{1468, dots}}},
    {rmOceanSide, 1, sprFaceFatSquad, {{1470, 1471}}},
    {rmOceanSide, 2, sprFaceBlackSquad, {{1472, 1473}}},
    {rmOceanSide, 3, sprFaceFatSquad, {{1474, dots}}},
    {rmOceanSide, 4, sprFaceBlackSquad, {{1476, 1477}, {1478, dots}, {dots}, {1482, 1483}}},
    {rmOceanSide, 5, sprFaceFatSquad, {{1484, 1485}, {1486, 1487}, {1488, 1489}}},
    {rmOceanSide, 6, sprFaceBlackSquad, {{1490, 1491}, {dots}, {1494, 1495}}},
    {rmOceanSide, 7, sprFaceZazed, {{1496, 1497}, {1498, 1499}, {1500, 1501}, {1502, 1503}}},
    {rmOceanSide, 8, sprFaceFatSquad, {{1504, 1505}}},
    {rmOceanSide, 9, sprFaceZazed, {{1506, dots}, {1508, 1509}, {dots}, {1512, 1513}, {1514, 1515}}},
    {rmOceanSide, 10, sprFaceGeneralDown, {{1516, 1517}, {1518, 1519}}},
    {rmOceanSide, 11, sprFaceZazed, {{1520, 1521}}},
    {rmOceanSide, 12, sprFaceGeneralDown, {{1522, dots}, {1524, 1525}, {1526, 1527}, {326, dots}, {1530, 1531},
        {1532, 1533}}},
    {rmOceanSide, 13, sprFaceZazed, {{1534, 1535}}},
    {rmOceanSide, 14, sprFaceGeneralDown, {{1536, 1537}, {1538, 1539}, {1540, 1541}, {1542, 1543}}},
    {rmOceanSide, 15, sprFaceZazed, {{1544}}},
    {rmOceanSide, 16, sprFaceGeneralDown, {{1546, 1547}}},
};
// clang-format on

} // namespace

// Gives the whole table as a view and copies nothing. The array is a compile-time constant with
// static storage, so the span and pointers to its rows stay valid for the whole run. A row lists
// room, number, speaker's portrait and pages. In the first row, {2646, dots} is string 2646
// followed by "...", while {2648} leaves line2 at 0, which means empty. Pages not listed are 0 in
// both lines. The row for rmZazedStore fills all 13 pages, so a fourteenth there would not compile
// until Message::maxPages is raised.
std::span<const Message> messageTable1() {
    // The span takes its length from the array type, so a row added to the table is counted with
    // no other change here. The name messages is private to this file through the unnamed
    // namespace; the second act's table uses the same name without a clash, and each accessor
    // returns the one beside it. The rows are const, so a caller that needs a different portrait
    // has to change a copy of the row.
    return messages;
}

// Only the number is passed in, because findMessage takes the room from the current one. The same
// number therefore means different things in different rooms: 5 in rmCamp3Day is
// sprFaceGeneralDown with a single "..." page, while 5 in rmBikerBar is sprFaceBiker with strings
// 1346 and 1347. Numbers start again at 0 in each room, and the pair of room and number has to
// stay unique for a request to mean one row. New turns for a room listed here belong in this
// table, since a room may not be split between tables.
void scrGetMessage1(objConversation& conversation, int number) {
    if (const Message* message = findMessage(messages, number))
        conversation.tell(*message);
}

} // namespace palmora
