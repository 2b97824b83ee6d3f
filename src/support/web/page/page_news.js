// What a screen reader hears of the game, in the page's polite live
// regions: the score when it changes, at most once a second so that a
// volley of hits is one announcement, and the end of the game.
mergeInto(LibraryManager.library, {
  $saucersNews: {
    scoreGapMs: 1000,
    score: null,
    said: null,
    saidAt: -Infinity,
    timer: 0,

    // The game's line of text, each time it changes: a score, or the end.
    lineChanged: function (text) {
      var news = saucersNews;
      if (!/^[0-9]+$/.test(text)) {
        clearTimeout(news.timer);
        var score = news.score === null ? '' : ' Score ' + news.score + '.';
        document.getElementById('end-news').textContent = text + '.' + score + ' The New game button starts another game.';
        return;
      }
      if (news.score === null) news.said = text;
      news.score = text;
      if (news.timer) return;
      var wait = news.saidAt + news.scoreGapMs - performance.now();
      news.timer = setTimeout(news.sayScore, Math.max(0, wait));
    },

    sayScore: function () {
      var news = saucersNews;
      news.timer = 0;
      if (news.score === news.said) return;
      news.said = news.score;
      news.saidAt = performance.now();
      document.getElementById('score-news').textContent = 'Score ' + news.score;
    },
  },
});
