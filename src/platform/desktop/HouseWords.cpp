/*
 * Picks the wording of the house ads for a locale. The locale is cut down to a lower-case language
 * code, which is then looked up in a constant table with one row for a language. The lookup hands
 * out a reference into that table, so the words stay valid for as long as the program runs, and
 * the ads can hold the reference instead of a copy. Format names are told apart by position alone,
 * so a row has to list them in the same order as the others.
 */
#include "platform/desktop/HouseWords.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace platform {
namespace {

using Formats = std::array<std::string_view, 5>;

/// By the language's code in a locale.
const std::pair<std::string_view, HouseWords> kWords[] = {
    {"en",
     {"Test ad", "Nothing is for sale here",
      Formats{"Banner", "Interstitial", "Rewarded ad", "Rewarded interstitial", "App-open ad"},
      "Reward in {} s", "Closes in {} s"}},
    {"es",
     {"Anuncio de prueba", "Aquí no se vende nada",
      Formats{"Banner", "Intersticial", "Anuncio con premio", "Intersticial con premio",
              "Anuncio de apertura"},
      "Premio en {} s", "Se cierra en {} s"}},
    {"fr",
     {"Pub de test", "Rien n'est à vendre ici",
      Formats{"Bannière", "Interstitiel", "Pub récompensée", "Interstitiel récompensé", "Pub d'ouverture"},
      "Récompense dans {} s", "Fermeture dans {} s"}},
    {"de",
     {"Testanzeige", "Hier wird nichts verkauft",
      Formats{"Banner", "Interstitial", "Anzeige mit Prämie", "Interstitial mit Prämie", "Startanzeige"},
      "Prämie in {} s", "Schließt in {} s"}},
    {"it",
     {"Annuncio di prova", "Qui non si vende nulla",
      Formats{"Banner", "Interstitial", "Annuncio con premio", "Interstitial con premio",
              "Annuncio all'avvio"},
      "Premio tra {} s", "Si chiude tra {} s"}},
    {"pt",
     {"Anúncio de teste", "Nada está à venda aqui",
      Formats{"Banner", "Intersticial", "Anúncio premiado", "Intersticial premiado", "Anúncio de abertura"},
      "Prêmio em {} s", "Fecha em {} s"}},
    {"nl",
     {"Testadvertentie", "Hier is niets te koop",
      Formats{"Banner", "Interstitial", "Advertentie met beloning", "Interstitial met beloning",
              "Openingsadvertentie"},
      "Beloning over {} s", "Sluit over {} s"}},
    {"sv",
     {"Testannons", "Här säljs ingenting",
      Formats{"Banner", "Mellansida", "Annons med belöning", "Mellansida med belöning", "Startannons"},
      "Belöning om {} s", "Stängs om {} s"}},
    {"no",
     {"Testannonse", "Her selges ingenting",
      Formats{"Banner", "Mellomside", "Annonse med belønning", "Mellomside med belønning", "Åpningsannonse"},
      "Belønning om {} s", "Lukkes om {} s"}},
    {"ro",
     {"Reclamă de test", "Aici nu se vinde nimic",
      Formats{"Banner", "Interstițial", "Reclamă cu recompensă", "Interstițial cu recompensă",
              "Reclamă la deschidere"},
      "Recompensă în {} s", "Se închide în {} s"}},
    {"el",
     {"Δοκιμαστική διαφήμιση", "Εδώ δεν πουλιέται τίποτα",
      Formats{"Banner", "Ενδιάμεση διαφήμιση", "Διαφήμιση με ανταμοιβή", "Ενδιάμεση με ανταμοιβή",
              "Διαφήμιση έναρξης"},
      "Ανταμοιβή σε {} δευτ.", "Κλείνει σε {} δευτ."}},
    {"ru",
     {"Тестовая реклама", "Здесь ничего не продаётся",
      Formats{"Баннер", "Межстраничная реклама", "Реклама с наградой", "Межстраничная с наградой",
              "Реклама при запуске"},
      "Награда через {} с", "Закроется через {} с"}},
    {"uk",
     {"Тестова реклама", "Тут нічого не продається",
      Formats{"Банер", "Міжсторінкова реклама", "Реклама з винагородою", "Міжсторінкова з винагородою",
              "Реклама під час запуску"},
      "Винагорода через {} с", "Закриється через {} с"}},
    {"ar",
     {"إعلان تجريبي", "لا شيء للبيع هنا",
      Formats{"بانر", "إعلان بيني", "إعلان بمكافأة", "إعلان بيني بمكافأة", "إعلان عند الفتح"},
      "المكافأة بعد {} ث", "يُغلق بعد {} ث"}},
    {"ja",
     {"テスト広告", "ここでは何も売っていません",
      Formats{"バナー", "インタースティシャル", "リワード広告", "リワードインタースティシャル",
              "起動時の広告"},
      "あと{}秒で報酬", "あと{}秒で閉じます"}},
    {"ko",
     {"테스트 광고", "여기서는 아무것도 팔지 않습니다",
      Formats{"배너", "전면 광고", "보상형 광고", "보상형 전면 광고", "앱 시작 광고"}, "{}초 후 보상",
      "{}초 후 닫힘"}},
    {"zh",
     {"测试广告", "这里什么都不卖", Formats{"横幅广告", "插屏广告", "激励广告", "激励插屏广告", "开屏广告"},
      "{} 秒后获得奖励", "{} 秒后关闭"}},
};

/// The letters before the region, in lower case; Norwegian's two written forms read as one.
std::string LanguageOf(std::string_view locale) {
    // Without a separator `find_first_of` gives `npos`, and the whole locale is taken as the
    // language: "de" stays "de", "pt-BR" gives "pt", and "C.UTF-8" gives "C". An empty locale
    // gives an empty language, which matches no row.
    std::string language(locale.substr(0, locale.find_first_of("_-.@")));
    // The table's codes are in lower case and compared exactly, so "DE" would miss its row without
    // this. The letter is taken as an unsigned char because `std::tolower` is undefined for
    // negative values, which a plain char may hold.
    std::ranges::transform(language, language.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    // "nb_NO" and "nn-NO" both end up at the row "no"; a locale that already says "no" passes
    // through unchanged.
    return language == "nb" || language == "nn" ? "no" : language;
}

}  // namespace

// Answers for every locale, so callers need no check for a missing language.
const HouseWords& HouseWords::For(std::string_view locale) {
    const std::string language = LanguageOf(locale);
    // Compares the code with the first half of each pair and scans the rows in order. The result
    // points into the table itself, so returning a reference from it leaves nothing dangling.
    const auto* found = std::ranges::find(kWords, language, &std::pair<std::string_view, HouseWords>::first);
    // The first row doubles as the fallback, so English has to stay at the top of the table:
    // "fi_FI" gives "fi", finds no row and gets the English words.
    return found != std::end(kWords) ? found->second : kWords[0].second;
}

}  // namespace platform
