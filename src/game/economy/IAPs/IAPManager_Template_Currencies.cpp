/*
 * Turns a currency code into its sign by looking it up in a fixed table that all calls share.
 */
#include <map>

#include "game/economy/IAPs/IAPManager_Template.h"

namespace game {

std::string IAPManager_Template::GetIsoCurrency(const std::string& code) {
    // The keys and values are views, which own no text. That works because they point at string
    // literals, which live as long as the program; a view of a temporary string would dangle. The
    // static table is built once, on the first call.
    static const std::map<std::string_view, std::string_view> _isoCurrencyDic = {
        {"ALL", "Lek"},  {"AFN", "؋"},   {"ARS", "$"},    {"AWG", "ƒ"},   {"AUD", "$"},   {"AZN", "₼"},
        {"BSD", "$"},    {"BBD", "$"},   {"BYN", "Br"},   {"BZD", "BZ$"}, {"BMD", "$"},   {"BOB", "Bs"},
        {"BAM", "KM"},   {"BWP", "P"},   {"BGN", "лв"},   {"BRL", "R$"},  {"BND", "$"},   {"KHR", "៛"},
        {"CAD", "$"},    {"KYD", "$"},   {"CLP", "$"},    {"CNY", "¥"},   {"COP", "$"},   {"CRC", "₡"},
        {"HRK", "kn"},   {"CUP", "₱"},   {"CZK", "Kč"},   {"DKK", "kr"},  {"DOP", "RD$"}, {"XCD", "$"},
        {"EGP", "£"},    {"SVC", "$"},   {"EUR", "€"},    {"FKP", "£"},   {"FJD", "$"},   {"GHS", "₵"},
        {"GIP", "£"},    {"GTQ", "Q"},   {"GGP", "£"},    {"GYD", "$"},   {"HNL", "L"},   {"HKD", "$"},
        {"HUF", "Ft"},   {"ISK", "kr"},  {"INR", "INR"},  {"IDR", "Rp"},  {"IRR", "﷼"},   {"IMP", "£"},
        {"ILS", "₪"},    {"JMD", "J$"},  {"JPY", "¥"},    {"JEP", "£"},   {"KZT", "₸"},   {"KPW", "₩"},
        {"KRW", "₩"},    {"KGS", "сом"}, {"LAK", "₭"},    {"LBP", "£"},   {"LRD", "$"},   {"MKD", "ден"},
        {"MYR", "RM"},   {"MUR", "₨"},   {"MXN", "$"},    {"MNT", "₮"},   {"MZN", "MT"},  {"NAD", "$"},
        {"NPR", "₨"},    {"ANG", "ƒ"},   {"NZD", "$"},    {"NIO", "C$"},  {"NGN", "₦"},   {"NOK", "kr"},
        {"OMR", "﷼"},    {"PKR", "₨"},   {"PAB", "B/."},  {"PYG", "₲"},   {"PEN", "S/"},  {"PHP", "₱"},
        {"PLN", "zł"},   {"QAR", "﷼"},   {"RON", "lei"},  {"RUB", "₽"}, {"SHP", "£"},   {"SAR", "﷼"},
        {"RSD", "Дин."}, {"SCR", "₨"},   {"SGD", "$"},    {"SBD", "$"},   {"SOS", "S"},   {"ZAR", "R"},
        {"LKR", "₨"},    {"SEK", "kr"},  {"CHF", "CHF"},  {"SRD", "$"},   {"SYP", "£"},   {"TWD", "NT$"},
        {"THB", "฿"},    {"TTD", "TT$"}, {"TRY", ""},     {"TVD", "$"},   {"UAH", "₴"},   {"GBP", "£"},
        {"USD", "$"},    {"UYU", "$U"},  {"UZS", "soʻm"}, {"VEF", "Bs"},  {"VND", "₫"},   {"YER", "﷼"},
        {"ZWD", "Z$"},
    };
    // The match is exact, so "usd" is not found although "USD" is. Signs are not unique: "USD",
    // "CAD" and "MXN" all give "$", so a result can't be turned back into its code.
    const auto row = _isoCurrencyDic.find(code);
    // A code without a row comes back unchanged: "AED" gives "AED". The caller gets no other
    // signal that the row was absent.
    return row == _isoCurrencyDic.end() ? code : std::string(row->second);
}

}  // namespace game
