#pragma once
// R's data sets that more than one family's tests run on, as .csv text with a label line.

namespace test_support {

// Nile: the annual flow of the Nile at Aswan, 1871-1970, in 10^8 m^3 (R's datasets::Nile).
inline constexpr const char* kNile =
    "Nile\n"
    "1120\n1160\n963\n1210\n1160\n1160\n813\n1230\n1370\n1140\n995\n935\n1110\n994\n1020\n"
    "960\n1180\n799\n958\n1140\n1100\n1210\n1150\n1250\n1260\n1220\n1030\n1100\n774\n840\n"
    "874\n694\n940\n833\n701\n916\n692\n1020\n1050\n969\n831\n726\n456\n824\n702\n"
    "1120\n1100\n832\n764\n821\n768\n845\n864\n862\n698\n845\n744\n796\n1040\n759\n"
    "781\n865\n845\n944\n984\n897\n822\n1010\n771\n676\n649\n846\n812\n742\n801\n"
    "1040\n860\n874\n848\n890\n744\n749\n838\n1050\n918\n986\n797\n923\n975\n815\n"
    "1020\n906\n901\n1170\n912\n746\n919\n718\n714\n740\n";

}  // namespace test_support
