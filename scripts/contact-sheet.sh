#!/usr/bin/env bash
# Takes a screenshot of every scene and overlay with playtest and lays them out in docs/.
# Usage: scripts/contact-sheet.sh [WxH FOLDER]    With arguments it only leaves the screenshots in FOLDER.
set -euo pipefail
cd "$(dirname "$0")/.."

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
size=${1:-1280x720}
shots=${2:-$data/shots}
mkdir -p "$shots"
cp stage-art/* "$data"
echo '{"totalAmount": 1284650, "totalScore": 1164, "totalVp": 900, "totalBet": 500, "totalPiggyCoins": 48200}' \
    >"$data/gamesettings.json"

count=10
shot() {
    echo "shot $shots/$((count++))-$1.png"
}

# page SCENE WAIT [PARAMS]
page() {
    printf 'goto SceneBoardDirizoDudiWheel\noverlay %s %s\nwait %s\n' "$1" "${3:-}" "$2"
    shot "$1"
}

commands() {
    shot SceneLoadingPage
    echo "wait 20000"
    for board in DirizoDudiWheel QuickFireFreeGame VavEravEzi DirizoDudi TripleRWBFreeGame QuickFireWheel \
        TripleGemsFreeGame ZevuZoziv RWBWheel QuickFirePlatinum DudAzavu; do
        printf 'goto SceneBoard%s\nwait 500\ntap Spin\nwait 2900\n' $board
        shot $board
    done
    echo "goto SceneMenu"
    for lobby_page in 1 2 3 4; do
        echo "wait 5100"
        shot "SceneMenu$lobby_page"
        echo "tap Next"
    done
    page ScenePaytable 100 '{"sceneName": "SceneBoardDirizoDudiWheel"}'
    for wheel in Wheel RwbWheel QuickFireWheel WheelMenuMega WheelMenuPay; do
        page SceneMini$wheel 100 '{"winMultiplier": 100}'
    done
    printf 'tap wheel.png\nwait 12000\n'
    shot SceneMiniWheelMenuPayWon
    page SceneBonusLevelClear 500 '{"levelUpBonus": 600, "levelUpVpBonus": 6}'
    page SceneBonusMegaWinWithTotal 2400 '{"megaWinTotal": 16000}'
    page SceneBonusMegaWin 2400
    page SceneBonusFreeSpin 500 '{"freeSpinNumber": 10}'
    page SceneBonusFreeSpinTotalWin 5000 '{"freeSpinTotalWin": 42500}'
    page SceneBonusReview 100
    page SceneBonusDaily 5500
    for name in BuyCoins BuyOutOfCredit BuyAd BuyAdPiggy BuyAdPiggySmall BuyAdVip BuyAdVipInfo BuyAdVipSmall \
        BuyAdWheel Option; do
        page Scene$name 500
    done
}

if commands | build/playtest --data-dir "$data" --seed 7 --now 1700000000 --size "$size" | grep '"ok":false'; then
    exit 1
fi
if (($# == 0)); then
    scripts/setup.sh docs
    montage "$shots"/*.png -tile 5x -geometry 480x270+4+4 -background '#160a2b' -quality 85 docs/screens.jpg
    montage "$shots"/*-{DirizoDudiWheel,SceneMenu1,QuickFireFreeGame,SceneMiniWheelMenuMega}.png \
        -tile 2x -geometry 800x450+4+4 -background '#160a2b' -quality 88 docs/highlights.jpg
fi
