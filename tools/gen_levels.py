#!/usr/bin/env python3
"""Writes the enemy table and the 40 level files.

The JSON it writes is the source of truth and is committed; run this again only to regenerate after
changing the tables below:  python3 tools/gen_levels.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# _name, hp, damage, defense, exp, speed (s per unit), increase (per enemy level)
ENEMIES = [
    # chapter 1
    ("BANDIT", 260, 44, 5, 12, 0.35, 1.08),         # melee
    ("WOLF", 200, 45, 3, 10, 0.22, 1.08),           # fast melee
    ("ARCHER", 180, 55, 2, 14, 0.40, 1.08),         # ranged
    ("BAT", 150, 40, 2, 10, 0.25, 1.08),            # flying
    ("SHIELDMAN", 420, 60, 20, 22, 0.45, 1.08),     # shielded melee
    ("BRUTE", 600, 80, 12, 30, 0.50, 1.08),         # heavy melee
    # chapter 2
    ("ORC", 420, 75, 14, 30, 0.35, 1.08),           # melee
    ("MAGE", 320, 85, 8, 32, 0.42, 1.08),         # ranged
    ("WYVERN", 280, 70, 8, 28, 0.25, 1.08),        # flying
    ("MUTANT", 460, 95, 15, 42, 0.45, 1.08),       # ranged, projectile
    ("AUTOMATON", 620, 90, 28, 45, 0.50, 1.08),    # heavy melee
    ("SWAMP-BEAST", 700, 105, 20, 50, 0.50, 1.08),  # heavy melee with a lunge
    # bosses
    ("TYRANT", 1200, 80, 20, 150, 0.30, 1.08),
    ("SHIELDMAN-BOSS", 1600, 90, 25, 200, 0.35, 1.08),
    ("SPEAR-KNIGHT", 2000, 100, 25, 250, 0.28, 1.08),
    ("CHAOS-BOSS", 2600, 130, 35, 300, 0.30, 1.08),
    ("WARLORD", 3200, 150, 40, 350, 0.30, 1.08),
]
BY_NAME = {e[0]: e for e in ENEMIES}

# Kinds a level may send, by the level number from which they appear.
ROSTER = {
    1: [(1, "BANDIT"), (2, "WOLF"), (3, "ARCHER"), (4, "BAT"), (6, "SHIELDMAN"), (8, "BRUTE")],
    2: [(1, "ORC"), (1, "WYVERN"), (2, "MAGE"), (4, "MUTANT"), (6, "AUTOMATON"), (8, "SWAMP-BEAST"),
        (1, "BRUTE"), (1, "SHIELDMAN")],
}
BOSSES = {
    (1, 5): ["TYRANT"], (1, 10): ["SHIELDMAN-BOSS"], (1, 15): ["TYRANT", "SHIELDMAN-BOSS"],
    (1, 20): ["SPEAR-KNIGHT", "TYRANT"],
    (2, 5): ["CHAOS-BOSS"], (2, 10): ["WARLORD"], (2, 15): ["CHAOS-BOSS", "SPEAR-KNIGHT"],
    (2, 20): ["WARLORD", "CHAOS-BOSS"],
}
NAMES = {
    1: ["Village Gate", "Old Mill", "Foggy Path", "Hunter's Camp", "Bandit Hideout", "Whispering Woods",
        "Broken Bridge", "Stone Quarry", "Wolf Den", "Iron Keep", "Misty Lake", "Crow Hill",
        "Burnt Farm", "Moonlit Glade", "Tyrant's Road", "Ruined Chapel", "Cliff Pass", "Shadow Valley",
        "Watchtower", "Spear Knight's Hall"],
    2: ["Swamp Edge", "Rotten Marsh", "Sunken Road", "Mage Tower", "Chaos Rift", "Toad Village",
        "Black Fen", "Rusted Works", "Mutant Pits", "Warlord's Camp", "Bone Field", "Dragon Nest",
        "Ash Gate", "Iron Forge", "Twin Thrones", "Cursed Harbour", "Storm Peak", "Ember Halls",
        "Last Bastion", "Throne of Chaos"],
}
# Materials by chapter: chapter 1 drops the plain ones, chapter 2 the rare ones (codes 1..12).
MATERIALS = {1: [1, 2, 3, 4, 5, 6], 2: [5, 6, 7, 8, 9, 10, 11, 12]}
SLOTS = 6   # ARMOR, SHOE, RING, AMULET, PANTS, GLOVER in scroll-id order
COINS_PER_KILL = 15  # three coins of about five gold


def scroll_id(slot, colour):
    return 5 * slot + colour + 1


def colour_of(chapter, n):
    if chapter == 1:
        return 0 if n <= 10 else 1                      # green, then blue
    return 2 if n <= 7 else (3 if n <= 14 else 4)       # pink, yellow, red


# One enemy level per level; chapter 2 starts above the end of chapter 1 with stronger kinds.
def enemy_level(chapter, n):
    return n if chapter == 1 else 15 + n


def grown(value, increase, level):
    return int(value * increase ** level)


def turn(chapter, n, size, offset):
    kinds = [k for start, k in ROSTER[chapter] if start <= n]
    # Newer kinds lead the later turns; the first turn stays on the easiest kinds.
    if offset == 0:
        kinds = kinds[:2]
    picked = []
    for i in range(size):
        picked.append(kinds[(i + offset * 2 + n) % len(kinds)])
    level = enemy_level(chapter, n) + (1 if offset == 2 and n % 4 == 0 else 0)
    triples = []
    for kind in dict.fromkeys(picked):
        triples += [kind, str(picked.count(kind)), str(level)]
    return triples


def materials(chapter, n, t, enemies):
    pool = MATERIALS[chapter]
    pairs = []
    count = 1 if n < 8 else 2
    for i in range(min(1 + (n + t) % 2, enemies)):
        pairs += [pool[(n + t * 2 + i * 3) % len(pool)], count + (i + t) % 2]
    return pairs


def wave_hp(turns):
    total = 0
    for lst in turns:
        for i in range(0, len(lst), 3):
            e = BY_NAME[lst[i]]
            total += int(lst[i + 1]) * grown(e[1], e[6], max(int(lst[i + 2]) - 1, 0))
    return total


def add_one(lst):
    lst[1] = str(int(lst[1]) + 1)


def level_file(chapter, n, previous_hp):
    big = chapter - 1
    t1 = turn(chapter, n, 3 + n // 5 + big, 0)
    t2 = turn(chapter, n, 4 + n // 5 + big, 1)
    t3 = turn(chapter, n, 5 + n // 5 + big, 2)
    # A new mix of kinds can come out weaker than the level before: top the last wave up until it is not.
    while wave_hp((t1, t2, t3)) < previous_hp:
        add_one(t3)
    boss = []
    for b in BOSSES.get((chapter, n), []):
        boss += [b, "1", str(enemy_level(chapter, n))]
    exp = 0
    kills = 0
    for lst in (t1, t2, t3, boss):
        for i in range(0, len(lst), 3):
            e = BY_NAME[lst[i]]
            cnt = int(lst[i + 1])
            lvl = max(int(lst[i + 2]) - 1, 0)
            exp += cnt * grown(e[4], e[6], lvl)
            kills += cnt
    colour = colour_of(chapter, n)
    scrolls = sorted({scroll_id((n + k * 2) % SLOTS, colour) for k in range(2 + n % 2)})
    counts = [sum(int(x) for x in lst[1::3]) for lst in (t1, t2, t3)]
    code = f"{chapter}-{n}"
    desc = f"Chapter {chapter}, level {n}: {sum(counts)} enemies in three waves"
    if boss:
        desc += " and " + " and ".join(b.replace("-", " ").title() for b in boss[0::3]) + " at the end"
    return {
        "code": code,
        "turn1": t1, "turn2": t2, "turn3": t3, "boss": boss,
        "materialTurn1": materials(chapter, n, 1, counts[0]),
        "materialTurn2": materials(chapter, n, 2, counts[1]),
        "materialTurn3": materials(chapter, n, 3, counts[2]),
        "scroll": scrolls,
        "nameLevel": NAMES[chapter][n - 1],
        "description": desc + ".",
        "exp": exp,
        "gold": kills * COINS_PER_KILL,
    }


def dump(obj, f):
    """Pretty JSON with each list of plain values on one line, so a level reads wave by wave."""
    text = json.dumps(obj, indent=2)
    out, depth_list = [], None
    for line in text.split("\n"):
        stripped = line.strip()
        if depth_list is not None:
            if stripped.startswith("]"):
                out[-1] += "]" + stripped[1:]
                depth_list = None
            else:
                out[-1] += ("" if out[-1].endswith("[") else " ") + stripped
            continue
        if stripped.endswith("[") and not stripped.startswith("{"):
            depth_list = True
        out.append(line)
    f.write("\n".join(out) + "\n")


def main():
    data = os.path.join(ROOT, "data")
    levels = os.path.join(ROOT, "GameData", "LevelData")
    os.makedirs(data, exist_ok=True)
    os.makedirs(levels, exist_ok=True)
    table = {"list": [{"_name": e[0], "hp": e[1], "damage": e[2], "defense": e[3], "exp": e[4],
                       "speed": e[5], "increase": e[6]} for e in ENEMIES]}
    with open(os.path.join(data, "EnemiesDefine.json"), "w") as f:
        json.dump(table, f, indent=2)
        f.write("\n")
    for chapter in (1, 2):
        previous_hp = 0
        for n in range(1, 21):
            level = level_file(chapter, n, previous_hp)
            previous_hp = wave_hp((level["turn1"], level["turn2"], level["turn3"]))
            with open(os.path.join(levels, f"{chapter}-{n}.json"), "w") as f:
                dump(level, f)


if __name__ == "__main__":
    main()
