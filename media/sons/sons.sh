#!/bin/bash
# Makes the built-in sounds: short French voice clips (espeak-ng with a
# child-like pitch, shaped with sox) and a few small musical clips.
# Usage: sons.sh OUTPUT_DIR ESPEAK SOX
# The same sources give the same bytes: sox runs repeatable (-R), undithered (-D).
set -euo pipefail
sortie=$1 espeak=$2 sox=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/travail"

# Every clip ends as 16 kHz, 8-bit, mono PCM: small and read everywhere.
FORMAT=(-r 16000 -b 8 -e unsigned-integer -c 1)
SOX=("$sox" -D -R -V1)

# voix FILE TEXT [WORDS_PER_MINUTE] [PITCH_CENTS] [EXTRA SOX EFFECTS...]
voix() {
    local fichier=$1 texte=$2 vitesse=${3:-160} hauteur=${4:-350}
    shift 4 || shift $#
    local brut="$tmp/travail/$(echo "$fichier" | md5sum | cut -c1-12).wav"
    "$espeak" -v fr -p 70 -s "$vitesse" -a 170 -w "$brut" -- "$texte"
    # Trim the silences first: the fade below needs the clip's length.
    "${SOX[@]}" "$brut" "$brut.court.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse
    "${SOX[@]}" "$brut.court.wav" "${FORMAT[@]}" "$tmp/$fichier" \
        pitch "$hauteur" "$@" highpass 120 norm -1 fade t 0.01 0 0.04 pad 0.03 0.08
}

# note FILE FREQUENCY SECONDS [VOLUME]: a soft bell-like tone.
note() {
    "${SOX[@]}" -n -r 16000 -c 1 "$1" synth "$3" sine "$2" sine "$(echo "$2 * 2" | bc -l)" \
        remix 1v0.7,2v0.2 fade t 0.01 "$3" "$(echo "$3 * 0.8" | bc -l)" vol "${4:-0.8}"
}

annonce() {
    note "$tmp/travail/a1.wav" 784 0.9
    note "$tmp/travail/a2.wav" 659.25 0.9
    note "$tmp/travail/a3.wav" 1046.5 1.2
    "${SOX[@]}" -m "$tmp/travail/a1.wav" "|$sox -D -R $tmp/travail/a2.wav -p pad 0.22" "|$sox -D -R $tmp/travail/a3.wav -p pad 0.44" \
        "${FORMAT[@]}" "$tmp/Annonce.wav" norm -1 fade t 0 1.64 0.3
}

berceuse() {
    # A slow, rocking lullaby line in C major.
    local notes=(392 330 392 330 349 294 262 0 330 392 440 392 330 294 262)
    local durees=(0.32 0.32 0.32 0.32 0.32 0.32 0.55 0.15 0.32 0.32 0.32 0.32 0.32 0.32 0.7)
    local morceaux=() i
    for i in "${!notes[@]}"; do
        local f="$tmp/travail/b$i.wav"
        if [ "${notes[$i]}" = 0 ]; then
            "${SOX[@]}" -n -r 16000 -c 1 "$f" trim 0 "${durees[$i]}"
        else
            "${SOX[@]}" -n -r 16000 -c 1 "$f" synth "${durees[$i]}" triangle "${notes[$i]}" \
                fade q 0.04 "${durees[$i]}" 0.2 vol 0.6
        fi
        morceaux+=("$f")
    done
    "${SOX[@]}" "${morceaux[@]}" "${FORMAT[@]}" "$tmp/Berceuse.wav" tremolo 4 20 reverb 30 norm -1
}

rapide() {
    "${SOX[@]}" -n "${FORMAT[@]}" "$tmp/Rapide.wav" synth 0.28 sine 500-1500 \
        fade q 0.01 0.28 0.08 norm -2
}

beep() {
    "${SOX[@]}" -n "${FORMAT[@]}" -t wav "$tmp/Beep2.son" synth 0.16 sine 1046.5 fade q 0.01 0.16 0.05 norm -3
}

jobs_echec=0
lancer() { "$@" & }

lancer voix "Ah ben non.wav" "Ah ben non !"
lancer voix "Ah bon non.wav" "Ah bon ? Non !"
lancer voix "Alors je t'explique.wav" "Alors, je t'explique."
lancer annonce
lancer voix "Assentiment.wav" "Oui, oui, bien sûr !" 170
lancer berceuse
lancer voix "Bla bla bla.wav" "Bla bla bla bla !" 190
lancer voix "Bouh.wav" "Bouh !" 140 450
lancer voix "Content.wav" "Youpi ! Je suis content !"
lancer voix "Déçu.wav" "Oh... Je suis déçu." 140 250
lancer voix "Déterminé.wav" "Allez ! Je suis déterminé !" 165 300
lancer voix "Emerveillement.wav" "Oh, waouh ! C'est merveilleux !" 150 400
lancer voix "Euh ben je sais pas.wav" "Euh... ben, je sais pas." 145
lancer voix "Euh ben oui.wav" "Euh, ben oui." 145
lancer voix "Fâché.wav" "Grrr ! Je suis fâché !" 165 200
lancer voix "Fou-rire.wav" "Ah ah ah ah ah ! Hi hi hi hi hi hi !" 230 500 tremolo 7 50
lancer voix "Ho ho.wav" "Oh oh !" 140 350
lancer voix "Interrogatif.wav" "Hein ? Qu'est-ce que c'est ?" 160 400
lancer voix "Je crois que j'ai trouvé.wav" "Je crois que j'ai trouvé !"
lancer voix "Je n'y crois pas trop.wav" "Hmm, je n'y crois pas trop." 150
lancer voix "Je suis d'accord.wav" "Je suis d'accord !"
lancer voix "Moi aussi je t'aime.wav" "Moi aussi, je t'aime !" 145 400
lancer voix "Oh oui.wav" "Oh oui !" 150 400
lancer voix "Ouais c'est sûr.wav" "Ouais, c'est sûr !"
lancer voix "Petit rire.wav" "Hi hi hi hi !" 190 550 tremolo 6 40
lancer voix "Surpris.wav" "Oh ! Ça alors !" 150 450
lancer voix "Triste.wav" "Oh... Je suis triste." 130 200
lancer voix "Voici ce que j'ai trouvé.wav" "Voici ce que j'ai trouvé !"
lancer rapide
lancer beep

for pid in $(jobs -p); do
    wait "$pid" || jobs_echec=1
done
if [ "$jobs_echec" != 0 ]; then
    echo "media: a sound could not be made" >&2
    exit 1
fi
# The whole set or nothing: move into place only once every clip is made.
mkdir -p "$sortie"
for f in "$tmp"/*.wav "$tmp"/Beep2.son; do
    mv -f "$f" "$sortie/"
done
