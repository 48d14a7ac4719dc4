# Enumerates the zebra puzzle by permutations: prints each house's items.
from itertools import permutations
H = range(5)
def nxt(a, b): return abs(a - b) == 1
for red, green, ivory, yellow, blue in permutations(H):
    if green != ivory + 1: continue
    for eng, spa, ukr, nor, jap in permutations(H):
        if eng != red or nor != 0 or not nxt(nor, blue): continue
        for cof, tea, milk, juice, water in permutations(H):
            if cof != green or ukr != tea or milk != 2: continue
            for og, kools, ches, lucky, parl in permutations(H):
                if kools != yellow or lucky != juice or jap != parl: continue
                for dog, snails, fox, horse, zebra in permutations(H):
                    if spa != dog or og != snails or not nxt(ches, fox) or not nxt(kools, horse): continue
                    names = dict(RED=red, GREEN=green, IVORY=ivory, YELLOW=yellow, BLUE=blue,
                                 ENGLISH=eng, SPANISH=spa, UKRAINIAN=ukr, NORWEGIAN=nor, JAPANESE=jap,
                                 COFFEE=cof, TEA=tea, MILK=milk, JUICE=juice, WATER=water,
                                 OLDGOLD=og, KOOLS=kools, CHESTERFIELD=ches, LUCKY=lucky, PARLIAMENT=parl,
                                 DOG=dog, SNAILS=snails, FOX=fox, HORSE=horse, ZEBRA=zebra)
                    for h in H:
                        print('House %d:' % (h + 1), ' '.join(n for n, v in names.items() if v == h))
