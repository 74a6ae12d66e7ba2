"""The nineteen guest looks: who each one is (skin, hair, clothes, hats, glasses,
size) and the facts the level reads from its template (a hat, the sleep capsule,
the bag it brings). The paths and flags agree with the level's table of looks.
"""

SKIN = {"fair": "#f6d2b4", "light": "#efc29a", "tan": "#d9a06f", "olive": "#c98f5c", "brown": "#a0673f",
        "dark": "#7a4a2c", "asian": "#f1cfa6"}

# The bags of the luggage looks: item, kind of bag, colour, trim.
BAGS = {
    "guestBagAfroPilot": ("flight", "#2c3e70", "#d9b24a"),
    "guestBagAsiaAdventurer": ("backpack", "#e07a2f", "#f2d16b"),
    "guestBagBaseball": ("duffel", "#c8323c", "#ffffff"),
    "guestBagGeekHigh": ("messenger", "#6c7480", "#e05a9a"),
    "guestBagSportGirl": ("gym", "#ff5fa2", "#ffffff"),
    "guestBagGeneric": ("suitcase", "#8a5a34", "#d9b24a"),
}

# The table's nineteen looks first, then the side guests' looks of hotels 5 and 8.
LOOKS = {
    "GuestAdventurer": dict(
        skin=SKIN["tan"], hair="under_hat", hairColour="#7a4a26", beard="stubble",
        hat=("safari", "#d8c08a"), hatTrim="#6b4a2a",
        topKind="safari", top="#c9b37e", trim="#6b4a2a", shortSleeves=True,
        bottom="shorts", pants="#8c7448", shoes="#6b4a2a", shoeKind="boot",
        capsule=True),
    "GuestAfro": dict(
        skin=SKIN["dark"], hair="afro", hairColour="#2a1a12", lips="#5a2a22",
        topKind="tee", top="#ffb627", trim="#e0742a", print="#ffffff", shortSleeves=True,
        bottom="jeans", pants="#3d5a99", shoes="#e6e6e6", shoeKind="sneaker", earrings="#e0b84a"),
    "GuestAfroFat": dict(
        skin=SKIN["brown"], hair="crew", hairColour="#1f140e", lips="#5a2a22", fat=True,
        topKind="hawaii", top="#2bb3a3", trim="#ff6f61", print="#ffe066", shortSleeves=True,
        bottom="trousers", pants="#d9c6a0", shoes="#6b4a2a",
        capsule=True),
    "GuestAfroPilot": dict(
        skin=SKIN["dark"], hair="under_hat", hairColour="#1f140e", lips="#5a2a22", moustache="thin",
        beardColour="#1f140e", hat=("pilot", "#23305a"), hatTrim="#e0b84a",
        topKind="pilot", top="#23305a", trim="#e0b84a", cuff="#e0b84a",
        bottom="trousers", pants="#1e2848", shoes="#1a1a1a",
        glasses=("shades", "#2a2a2a"), glassesFrame="#c9a227", bag="guestBagAfroPilot"),
    "GuestAsiaAdventurer": dict(
        skin=SKIN["asian"], hair="under_hat", hairColour="#1c1410", eyes="#1c1410",
        hat=("bucket", "#7f8f4e"), hatTrim="#4e5a2c",
        topKind="vest_trek", top="#f1e6c8", trim="#6d8a3a", shirt="#f1e6c8", shortSleeves=True, sleeve="#f1e6c8",
        bottom="shorts", pants="#6f6a4a", shoes="#8a5a34", shoeKind="boot", bag="guestBagAsiaAdventurer"),
    "GuestAsiaMafia": dict(
        skin=SKIN["asian"], hair="slick", hairColour="#121212", eyes="#121212",
        topKind="suit", top="#2b2b33", trim="#121212", sleeve="#2b2b33", cuff="#ffffff",
        bottom="trousers", pants="#24242b", shoes="#121212",
        glasses=("shades", "#111111"), capsule=True),
    "GuestBaseball": dict(
        skin=SKIN["light"], hair="under_hat", hairColour="#c07a3a", blush="#ff8a7a",
        hat=("baseball", "#c8323c"), hatTrim="#ffffff",
        topKind="jersey", top="#f4f4f4", trim="#c8323c", sleeve="#c8323c", shortSleeves=True,
        bottom="jeans", pants="#41578f", shoes="#c8323c", shoeKind="sneaker", bag="guestBagBaseball"),
    "GuestBlueJacket": dict(
        skin=SKIN["fair"], hair="short", hairColour="#c1602a", blush="#ff8a7a",
        topKind="jacket", top="#2f6fd6", trim="#f4f4f4", cuff="#24509c",
        bottom="trousers", pants="#3b3f4a", shoes="#5a3a2a",
        capsule=True),
    "GuestBusinessLady": dict(
        skin=SKIN["light"], hair="bun", hairColour="#4a2c1c", lips="#c2334d",
        topKind="blazer", top="#7a4e9c", trim="#e0b84a", shirt="#fbeff2",
        bottom="skirt", skirt="#5a3a78", tights="#e0b898", shoes="#2a1a22", shoeKind="heel",
        glasses=("square", "#bcd7ff"), glassesFrame="#3a1a3a", capsule=True),
    "GuestDedRich": dict(
        skin=SKIN["fair"], hair="sides", hairColour="#d8d8d8", browColour="#bdbdbd", moustache="walrus",
        beardColour="#e6e6e6", wrinkles=True, nose="big",
        hat=("tophat", "#1f1f24"), hatTrim="#8e2a3a",
        topKind="tux", top="#1f1f24", trim="#8e2a3a", cuff="#ffffff",
        bottom="trousers", pants="#1f1f24", shoes="#121212",
        glasses=("monocle", "#dbe9ff"), legs=0.95),
    "GuestEuroBlonde": dict(
        skin=SKIN["fair"], hair="long", hairColour="#f0c75e", browColour="#b8863a", lips="#d6405a", eyes="#2f5d8a",
        topKind="dress", top="#ef6f8f", trim="#ffffff", skirt="#ef6f8f", shortSleeves=True,
        bottom="skirt", shoes="#d6405a", shoeKind="heel", necklace="#ffd24a",
        capsule=True),
    "GuestEuroFat": dict(
        skin=SKIN["light"], hair="balding", hairColour="#7a5436", fat=True, nose="big", blush="#ff7a6a",
        topKind="stripes", top="#f4f4f4", trim="#4a78c2", braces="#b23a3a", sleeve="#f4f4f4",
        bottom="trousers", pants="#5a4a3a", shoes="#3a2a20",
        capsule=True),
    "GuestEuroMale": dict(
        skin=SKIN["light"], hair="short", hairColour="#5a3a22",
        topKind="sweater", top="#3f8f5a", trim="#f2e2b0", shirt="#ffffff",
        bottom="trousers", pants="#c8b48a", shoes="#6b4a2a",
        capsule=True),
    "GuestGeekHigh": dict(
        skin=SKIN["fair"], hair="curly", hairColour="#8a5a2c", nose="long",
        topKind="checked", top="#d24a4a", trim="#8e2a2a",
        bottom="jeans", pants="#4a5a7a", shoes="#f0f0f0", shoeKind="sneaker",
        glasses=("square", "#e6f2ff"), glassesFrame="#222222", legs=1.22, torsoScale=1.08, width=0.9,
        bag="guestBagGeekHigh"),
    "GuestGirlIT": dict(
        skin=SKIN["olive"], hair="ponytail", hairColour="#2a1a12", hairTie="#6ad1e3", lips="#b2405a",
        topKind="hoodie", top="#8a5cd6", trim="#f4f4f4", headphones="#2e2e3a",
        bottom="leggings", pants="#2e2e3a", shoes="#6ad1e3", shoeKind="sneaker",
        glasses=("round", "#e6f2ff"), glassesFrame="#6a2a9a", legs=0.95, torsoScale=0.95,
        capsule=True),
    "GuestHipster": dict(
        skin=SKIN["fair"], hair="manbun", hairColour="#6b4526", beard="full", blush="#ff9a8a",
        topKind="plaid", top="#3e6b4a", trim="#a33c3c", braces="#6b4a2a", cuff="#a33c3c",
        bottom="jeans", pants="#2f4a7a", shoes="#8a5a34", shoeKind="boot",
        glasses=("round", "#f2f2f2"), glassesFrame="#3a2a1a"),
    "GuestRichGranny": dict(
        skin=SKIN["fair"], hair="perm", hairColour="#d6d2e6", browColour="#aaa6b8", lips="#c2334d", wrinkles=True,
        topKind="coat", top="#b794d6", trim="#f6eefc", cuff="#f6eefc",
        bottom="skirt", skirt="#8e6bb0", tights="#e6c8b0", shoes="#5a3a5a", shoeKind="shoe",
        glasses=("round", "#f6eefc"), glassesFrame="#c9a227", earrings="#fbf6ea", legs=0.85, torsoScale=0.92,
        capsule=True),
    "GuestSportGirl": dict(
        skin=SKIN["tan"], hair="sport", hairColour="#8a3a1a", headband="#ff4f8b", hairTie="#ff4f8b", lips="#c2334d",
        topKind="sport", top="#2ec4b6", trim="#ff4f8b", shortSleeves=True,
        bottom="leggings", pants="#263a5a", shoes="#ffffff", shoeKind="sneaker", bag="guestBagSportGirl",
        legs=1.02),
    "GuestSwindler": dict(
        skin=SKIN["olive"], hair="under_hat", hairColour="#1c1410", moustache="curled", beardColour="#1c1410",
        hat=("fedora", "#6a6a74"), hatTrim="#1c1c22", eyesKind="sly",
        topKind="pinstripe", top="#3a3a46", trim="#8c8ca0", shirt="#c03a3a", sleeve="#3a3a46", cuff="#ffffff",
        bottom="trousers", pants="#3a3a46", shoes="#e8e0d0", shoeKind="shoe"),
    "GuestSideBather": dict(
        skin=SKIN["tan"], hair="long", hairColour="#6b3a1e", lips="#d6405a", eyes="#3a2a20",
        hat=("safari", "#f2d98c"), hatTrim="#ff6f91",
        topKind="swimsuit", top="#ff6f61", trim="#ffffff", shortSleeves=True, sleeve=SKIN["tan"],
        bottom="shorts", pants="#ff6f61", shoes="#ffd84a", shoeKind="shoe",
        glasses=("shades", "#ff6f91"), glassesFrame="#c2334d"),
    "GuestSideDiner": dict(
        skin=SKIN["brown"], hair="long", hairColour="#3a1a3a", lips="#b2184a", eyes="#2a1a12",
        topKind="dress", top="#5b2a86", trim="#e0b84a", skirt="#5b2a86", shortSleeves=True, sleeve="#5b2a86",
        bottom="skirt", shoes="#e0b84a", shoeKind="heel", necklace="#e0b84a", earrings="#e0b84a"),
}
